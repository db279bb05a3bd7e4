/*
 * Runs the design of one mark: it loads the mark with its model, fills the window's view state
 * from them, checks the inputs, calculates and writes the verdict to the status box.
 * LoadAndShowMark leads through ShowCurrentMark and SetUpMarkModelDisplay to DesignCurrentMark,
 * and the edit handlers store a value in the mark, set its data-changed flag and mostly calculate
 * again. Mark, Model and View are passed by reference and shared by these steps, so the order of
 * writes matters. SettingUpDisplay and SettingUpTimber tell the handlers that the program, not the
 * user, is changing the controls.
 */
#include "design/window/DesignMainFunctionUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/Brackets.h"
#include "engine/mark/CurrentMember.h"
#include "engine/mark/VanrCalculateMark.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/MarkCharacterCheck.h"
#include "engine/driver/MemberDataSetup.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXReader.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "engine/mark/MasterMark.h"
#include "dialogs/KXImageInputLayout.h"
#include "engine/loads/LoadMagnitudeText.h"
#include "engine/loads/LoadTransfer.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/TakeOffUpdatedTimberClass.h"
#include "model/member/LumoraModelList.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "model/takeoff/TakeoffMemberChecks.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "core/text/TDateTime.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <cmath>
#include <memory>

namespace DesignMainFunctionUnit {

namespace {

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;

// The general floating-point text of a number: its shortest round-trip form.
QString generalNumber(double Value) { return QString::number(Value, 'g', QLocale::FloatingPointShortest); }

void addLine(DesignMainView& View, const QString& Line) { View.Current().MemberStatusBox.Lines.append(Line); }

// Replaces the font as a whole, colour and style together, whereas setFontRed below touches the
// colour alone.
void setFont(DesignMainView& View, const StatusFont& Font) { View.Current().MemberStatusBox.Font = Font; }

// Overwrites the three colour channels and leaves the other font settings as they were, so after
// DesignCurrentMark has set DefaultStatusFont the text stays in that font but turns red.
void setFontRed(DesignMainView& View)
{
    StatusFont& font = View.Current().MemberStatusBox.Font;
    font.Red = 255;
    font.Green = 0;
    font.Blue = 0;
}

// Mark and variable names are matched without regard to case, so "b1" and "B1" count as one name.
// Code that compares with == instead, such as the record lookup in LoadMarkList, needs the exact
// spelling.
bool sameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

} // namespace

// The hooks live in one function-local static, built on the first call and shared by the whole
// process. The reference lets other code install its functions here. A hook left empty tests as
// false, and the callers then fall back to a not-available message.
DesignPrintoutHooks& printoutHooks()
{
    static DesignPrintoutHooks hooks;
    return hooks;
}

// Gives the text that names a section in the status lines. With no hook installed the result is
// the not-available message, and DesignCurrentMark puts that text where the size would stand, so
// the verdict lines are still written.
QString GetDesignSizeString(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, int NumberOf,
                            int Width, int Depth, const QString& Grade)
{
    if (printoutHooks().GetDesignSizeString)
        return printoutHooks().GetDesignSizeString(mct, SystemPath, Timber, NumberOf, Width, Depth, Grade);
    return DesignProgramDialogServices::NotAvailableMessage(QStringLiteral("GetDesignSizeString"));
}

// Span strings may hold the name of a load width variable in place of a number. Step 3 of
// DesignCurrentMark uses this list to let such words pass although they convert to 0. The match is
// case-sensitive: "LW1" is accepted and "lw1" is not.
bool IsAcceptedLoadWidthName(const QString& Word)
{
    static const QStringList names{QStringLiteral("LW0"), QStringLiteral("LW1"), QStringLiteral("LW2"),
                                   QStringLiteral("LW3"), QStringLiteral("LS0"), QStringLiteral("LS1"),
                                   QStringLiteral("LS2")};
    return names.contains(Word);
}

// Both tests rely on the order of the Variables enumeration: a code belongs when it lies from lw0
// to larea or from lw4 to ls8. Inserting or moving an enumerator inside or across these bounds
// changes which model variables must be entered and which picture fields get two decimals.
bool IsDimensionVariable(Variables Code) { return (Code >= lw0 && Code <= larea) || (Code >= lw4 && Code <= ls8); }

// Checks the inputs, calculates the mark and reports in the status box, in numbered steps. Steps 2
// to 13 gather problems, step 14 stops if there were any, and the calculation follows. It reads
// view state such as the I-beam panel, the load rows and the wind button, so these must already
// match the mark and model when it is called.
void DesignCurrentMark(const QString& SystemPath, TDesignData& Mark, TKelvracompData& Model,
                       const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData, DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    // the mark as it came, to tell a real change from the calculated flag
    // reset below: the same inputs calculated again leave it unchanged
    const TDesignRecord atStart = Mark.GetDesignDataRecord();
    const bool changedAtStart = Mark.GetDataChanged();

    // 1
    Mark.PutMemberCalculated(false);
    // The checks set this flag instead of returning, so one run can report several missing inputs
    // together. Step 14 is where it takes effect.
    bool error = false;
    View.Current().MemberStatusBox.Lines.clear();
    setFont(View, DefaultStatusFont);

    // 2 model and timber
    const QString timber = Mark.GetTimber();
    // The section checks come last in this chain because their messages name the timber and make
    // no sense without a model. A mark that is to be analysed only needs a model and a timber
    // here, but no depth, width or grade.
    if (Mark.GetMasterMark().isEmpty()) {
        addLine(View, QStringLiteral("No model has been selected to design."));
        error = true;
    } else if (timber.isEmpty()) {
        addLine(View, QStringLiteral("No timber has been selected."));
        error = true;
    } else if (!Mark.GetAnalyseMemberOnly()) {
        // For an I-beam the size is chosen as one code, which is stored in the mark's grade, so
        // depth and width are not asked for. The panel's visibility, set by
        // TimberSelectionChanged, decides which set of checks applies.
        if (View.Current().VanrIBeamPanelVisible) {
            if (Mark.GetGrade().isEmpty()) {
                addLine(View, QStringLiteral("No I Beam code has been selected for ") + timber + u'.');
                error = true;
            }
        } else {
            if (Mark.GetDepth() == 0) {
                addLine(View, QStringLiteral("No depth has been selected for ") + timber + u'.');
                error = true;
            }
            if (Mark.GetWidth() == 0) {
                addLine(View, QStringLiteral("No width has been selected for ") + timber + u'.');
                error = true;
            }
            if (Mark.GetGrade().isEmpty()) {
                addLine(View, QStringLiteral("No grade has been selected for ") + timber + u'.');
                error = true;
            }
        }
    }

    // 3 spans
    const QString spanString = Mark.GetSpanString();
    // Empty parts are dropped so that doubled blanks are not taken for missing spans. Numbering in
    // the message starts at 1: for "3000 0 2400" the second word converts to 0, is no accepted
    // name, and is reported as span number 2.
    const QStringList words = spanString.split(u' ', Qt::SkipEmptyParts);
    for (int n = 0; n < words.size(); ++n)
        if (Str_to_Int(words.at(n)) == 0 && !IsAcceptedLoadWidthName(words.at(n))) {
            addLine(View, QStringLiteral("Span number ") + QString::number(n + 1) + QStringLiteral(" has not been entered."));
            error = true;
        }

    // 4 spacing
    if (Model.GetSpacing() != 0 && Mark.GetSpacing() == 0) {
        // Spacing is demanded when the model itself has a spacing other than 0. A model with 0 is
        // taken as one that does not use it, and the mark's value is then left alone.
        addLine(View, QStringLiteral("No spacing has been entered."));
        error = true;
    }

    // 5 pitch
    if (Model.GetPitch() != 0 && Mark.GetPitch() == 0) {
        addLine(View, QStringLiteral("The pitch of the member has not entered."));
        error = true;
    } else if (Model.GetPitch() == 0 && Mark.GetPitch() != 0) {
        // The reverse case is put right without a message: a model without pitch forces the mark's
        // pitch to 0, and because stored data changes the mark is flagged.
        Mark.PutPitch(0);
        Mark.PutDataChanged(true);
    }

    // 6 dimension variables, up to the first variable that is not one
    for (int i = 1; i <= 18; ++i) {
        // Slot i of the model's codes and slot i of the mark's dimension values belong together,
        // and the dimension variables are expected at the front. If slots 1 and 2 hold lw1 and lw2
        // and slot 3 holds some other code, two values are checked and the loop ends.
        if (!IsDimensionVariable(Model.GetVariableArrayCode(i)))
            break;
        if (Mark.GetDimensionValues(i) == 0) {
            addLine(View, Model.GetVariableArrayDescription(i) + QStringLiteral(" has not been entered."));
            error = true;
        }
    }

    // 7 loads
    for (int k = 1; k <= 8; ++k) {
        // Load values count from 1 and the view's rows from 0, hence k - 1. Hidden rows are not
        // checked, so a load the model does not use may stay 0.
        const LoadRowState& row = View.Current().LoadRows[k - 1];
        if (row.Visible && Mark.GetLoadValues(k) == 0) {
            addLine(View, QStringLiteral("No ") + row.LabelCaption + QStringLiteral(" has been entered."));
            error = true;
        }
    }

    // 8 wind
    if (View.Current().WindBtnVisible && Mark.GetWindSpeedUltimate() == 0) {
        // The wind button was shown or hidden when the model's loads were searched for wind, so a
        // speed is required just for models that carry wind loads.
        addLine(View, QStringLiteral("No Wind Speed has been Selected."));
        error = true;
    }

    // 9 ribbon plate: its message boxes are the report
    if (!CheckRibbonPlateWidth(Mark, View))
        error = true;

    // 10 - 12 the design values of the model with the mark's dimensions and spans
    for (int i = 1; i <= 18; ++i)
        Model.PutVariableArrayvalue(i, Mark.GetDimensionValues(i));
    // These values feed both the span analysis and the equations for the picture maxima. They are
    // built after the mark's dimensions have been copied into the model above; built earlier, they
    // would come from the dimensions the model held before.
    VariablesArray designValues;
    {
        QStringList pitchVariables;
        MemberDataSetup::SetDesignVals(designValues, Model, nullptr, pitchVariables, nullptr, nullptr);
    }
    {
        LoadEngineContext ctx;
        ContSpanRec spans;
        NewKelvraApld::disect_spans(ctx, spanString, spans, designValues, error, 0.0, 1, true);
    }

    // 13 picture maxima: the first violation only
    for (const PictureItemState& item : View.Current().Picture) {
        if (!item.MaxCheck)
            continue;
        ParseResultRec parsed;
        // A result below 1 means the equation gave nothing to compare with. The field then has no
        // upper limit in this check and the loop goes on to the next one.
        if (newkelvrapars::expand(item.MaxEquation.trimmed(), designValues, parsed, false) < 1)
            continue;
        const double maximum = newkelvrapars::GetRealResult(1, parsed);
        if (item.Value > maximum) {
            addLine(View, item.varName + QStringLiteral(" value is NOT valid (") + generalNumber(item.Value)
                              + QStringLiteral(")."));
            addLine(View, QStringLiteral("Maximum value for ") + item.varName + QStringLiteral(" is ")
                              + generalNumber(maximum) + u'.');
            error = true;
            break;
        }
    }

    // 14 verdict
    if (error) {
        // Returning here leaves the mark uncalculated, as step 1 set it, so results of an earlier
        // run do not pass for results of the present inputs. The lines stay in the default font.
        addLine(View, QStringLiteral("MEMBER NOT CALCULATED."));
        return;
    }
    if (Mark.GetMarkFromTakeoff() && Mark.GetDesignDataRecord().UnableToDesign) {
        addLine(View, QStringLiteral("UNABLE TO CALCULATE CURRENT MEMBER."));
        return;
    }

    // 15 camber warning: a pre-cambered glulam over an overhang
    const QStringList modelSpans = Model.GetBM_lengthXAxis().split(u' ', Qt::SkipEmptyParts);
    // An overhang is written as a negative first or last span, as in "-600 3000". This is a
    // warning and not an error: the calculation goes ahead after the message.
    if (!modelSpans.isEmpty()
        && (KelvraCompString::Str_to_Real(modelSpans.first()) < 0 || KelvraCompString::Str_to_Real(modelSpans.last()) < 0)
        && KelvraCompTimber::GetTimberGlueLam(mct, SystemPath, timber)) {
        // toInt sets this to false when the camber text is not a whole number. Such text, like a
        // camber of 0 or less, gives no warning.
        bool whole = false;
        const int camber = KelvraCompTimber::GetTimberPreCamber(mct, SystemPath, timber).trimmed().toInt(&whole);
        if (whole && camber > 0)
            newkelvrawerr::KELVRAShowMessage(QStringLiteral(
                "Camber glulam beam shall not be used for member with cantilever, please use straight beam."));
    }

    // 16 - 18
    View.BusyCursor = true;
    Mark.PutMemberCalculated(false);
    // For manufactured timbers with "RIR" in the name, the crossing values kept in the mark are
    // copied into the model before the calculation receives both. The same test shows the crossing
    // button in TimberSelectionChanged, so the two should be changed together.
    if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber) && timber.contains(QLatin1String("RIR"))) {
        const TDesignRecord R = Mark.GetDesignDataRecord();
        Model.PutCrossDepth(R.CrossDepth);
        Model.PutCrossWidth(R.CrossWidth);
        Model.PutCrossSpacing(R.CrossSpacing);
        Model.PutCrossGrade(R.CrossGrade);
    }
    DesignCalc::VanrCalculateInputs in;
    in.mct = mct;
    in.SystemPath = SystemPath;
    in.UseEuroCodeDynamicCheck = ClientData.GetUseEuroCodeDynamicCheckEquations();
    in.FName = SystemData.GetLastFileName();
    in.FPath = SystemData.GetLastFilePath();
    // The menu item says "ignore" while the calculation wants "check", hence the negation.
    in.CheckPenetrationLocation = !View.MenuItemIgnoreIBeamPenetrationLocationCheck;
    in.MarkFromTakeoff = Mark.GetMarkFromTakeoff();
    bool tooManyCombinations = false;
    DesignCalc::VanrCalculateMark(in, Mark, Model, nullptr, nullptr, tooManyCombinations);
    if (Mark.GetDesignDataRecord() == atStart)
        Mark.PutDataChanged(changedAtStart);

    // 19
    View.BusyCursor = false;
    // The size is read from the mark after the calculation, so the text names the section as the
    // calculation left it.
    const QString size = GetDesignSizeString(mct, SystemPath, timber, Mark.GetNumberOf(), Mark.GetWidth(),
                                             Mark.GetDepth(), Mark.GetGrade());

    // 20 not suitable
    const TDesignRecord R = Mark.GetDesignDataRecord();
    // A mark that was not calculated is unsuitable in any case. One that was calculated but is not
    // OK is refused unless it is to be analysed only, where passing or failing does not count and
    // step 21 reports it.
    if (!R.MemberCalculated || (!R.MemberOK && !R.AnalyseMemberOnly)) {
        addLine(View, QStringLiteral("A ") + size + QStringLiteral(" is not suitable."));
        addLine(View, QStringLiteral("Select another size."));
        setFont(View, NotSuitableStatusFont);
        return;
    }

    // 21
    if (R.AnalyseMemberOnly) {
        // An analysed member gets no capacity or deflection lines and no OK font, since no section
        // was judged.
        addLine(View, QStringLiteral("Member has been analysed"));
        return;
    }
    if (R.EndsSupportedByBrackets) {
        // Brackets are checked before the OK lines are written. With no bracket chosen, or one
        // that is too weak, the box shows that single problem in red instead of a member reported
        // as fit for use.
        if (R.BracketName.isEmpty()) {
            addLine(View, QStringLiteral("No bracket selected."));
            setFontRed(View);
            return;
        }
        if (!DesignCalc::CheckBracketCapacityFormDesign(Mark, SystemPath)) {
            setFontRed(View);
            addLine(View, QStringLiteral("Selected bracket : ") + R.BracketName
                              + QStringLiteral(" does not have enough capacity."));
            return;
        }
    }
    // The record is read again because the mark has been handed to the bracket check since R was
    // copied. The lines below report from this newer copy.
    const TDesignRecord ok = Mark.GetDesignDataRecord();
    addLine(View, QStringLiteral("A ") + size + QStringLiteral(" is OK to use"));
    // The ratio is a fraction of capacity and is multiplied by 100 for display: 0.85 is formatted
    // as 85.
    addLine(View, QStringLiteral("Member is loaded to ") + Real_to_str(ok.StressRatio_ * 100.0, 0, 0, 0)
                      + QStringLiteral("% of its capacity"));
    addLine(View, DesignCalc::GetMaxDeflectionString(Mark, Model, false));
    if (ok.DynamicResponceRatio > 0)
        addLine(View, QStringLiteral("Dynamic response ratio of ") + Real_to_str(ok.DynamicResponceRatio, 0, 2, 2));
    if (ok.WebStiffner)
        addLine(View, QStringLiteral("Web stiffners required at support points."));
    if (ok.CantileverReinForcement) {
        // The model's member location picks the word: 0 gives "Overhang", other values give
        // "Cantilever". A reinforcement count of 1 gives the single-sheet text, and other counts
        // give the text that starts with "2/".
        const QString where = Model.GetMemberLocation() != 0 ? QStringLiteral("Cantilever") : QStringLiteral("Overhang");
        addLine(View, (ok.NumCantReinforcement == 1 ? QStringLiteral("15mm F11 Ply reinforcement is required along ")
                                                    : QStringLiteral("2/15mm F11 Ply reinforcement is required along "))
                          + where + u'.');
    }
    // The box has one font for its whole text, so setting it after the lines colours those already
    // written as well.
    setFont(View, OkStatusFont);
    if (ok.EndsSupportedByBrackets) {
        TConnectionDesignData catalogue;
        catalogue.Load(SystemPath, QString(), ok.BracketName, -1);
        addLine(View, QStringLiteral("Selected bracket : ") + ok.BracketName + u'.');
        // The connection option stored in the mark selects the fixing from the bracket's catalogue
        // entry. The count comes before the slash and the nail after it, so ten nails read as "Fix
        // with 10/" followed by the nail's text.
        addLine(View, QStringLiteral("Fix with ") + QString::number(catalogue.GetNumberOfNails(ok.BracketConnectionOption))
                          + u'/' + catalogue.GetNail(ok.BracketConnectionOption));
    }
}

// Returns true when the ribbon plate does not stand in the way of the calculation, which includes
// marks without one. More than one member is corrected rather than refused: the mark and the
// number edit are both set to 1 so that they stay in step, and the width test still follows.
bool CheckRibbonPlateWidth(TDesignData& Mark, DesignMainView& View)
{
    TDesignRecord R = Mark.GetDesignDataRecord();
    if (!R.AddRibbonPlate)
        return true;
    if (R.NumberOf > 1) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral(
            "When adding a ribbon plate, the number of the selected timber can only be one. This will now be set to 1."));
        Mark.PutNumberOf(1);
        View.Current().VanrNumberOfEdit = 1;
    }
    // The widths must be exactly equal: a 90 mm plate on a 90 mm member passes, a 70 mm plate on
    // it brings the message and false. Neither width is altered here, as the user has to choose
    // which one to correct.
    if (R.Width == R.RibbonPlateWidth)
        return true;
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("A top plate width of ") + QString::number(R.Width)
                                     + QStringLiteral("mm has been selected but a ribbon plate width of ")
                                     + QString::number(R.RibbonPlateWidth)
                                     + QStringLiteral("mm has been selected. Both of the widths must be the same. "
                                                      "Select the appropriate widths before continuing."));
    return false;
}

// Like IsDimensionVariable, this depends on the order of the enumeration. Its answer shows or
// hides a load row, and hidden rows are skipped by the load check in DesignCurrentMark.
bool IsLoadRowVariable(Variables Code) { return (Code >= FPL && Code <= wdl) || (Code >= sl1 && Code <= sl3); }

// For these two codes the value is typed into the row. The other visible rows get a button in
// place of the enabled edit, as SetLoadInputRow shows.
bool IsTypedLoadVariable(Variables Code) { return Code == PL1 || Code == PL2; }

// kPa doubles as the fallback: its case leaves the switch and shares the final return, so a value
// outside the listed units also reads as kPa.
QString LoadUnitsText(TLoadUnits Units)
{
    switch (Units) {
    case kN:
        return QStringLiteral("kN");
    case kg_per_m2:
        return QStringLiteral("kg/m^2");
    case kPa:
        break;
    }
    return QStringLiteral("kPa");
}

// Sets up one load row for the model. A hidden row returns early and keeps its old captions, so
// code reading a row must look at Visible first. In a shown row the edit and the button exclude
// each other: TypedValue enables one and hides the other.
void SetLoadInputRow(LoadRowState& Row, const QString& Units, const QString& Description, bool TypedValue,
                     bool Visible)
{
    Row.Visible = Visible;
    if (!Visible) {
        Row.ButtonVisible = false;
        return;
    }
    Row.LabelCaption = Description;
    // Places the label's right edge 10 units before the value box. With the box at 200 and a label
    // 80 wide, the label starts at 110.
    Row.LabelLeft = Row.ValueLeft - Row.LabelWidth - 10;
    Row.UnitCaption = Units;
    Row.ValueEnabled = TypedValue;
    Row.ButtonVisible = !TypedValue;
}

// Counts up from 1 and returns the first upper-case name that is not in use, so gaps are filled:
// with B1 and B3 present, prefix "b" gives B2. The existing names are read once, before the loop.
// It must end, because each pass tries a new name and the list is finite.
QString GetNextFreeMarkName(const QString& Prefix, const TLumoraSystemData& SystemData, TDesignData& Mark)
{
    const QStringList names =
        Mark.ExistingMarkNames(SystemData.GetLastFilePath(), SystemData.GetLastFileName(), true);
    for (qint64 n = 1;; ++n) {
        const QString candidate = (Prefix + QString::number(n)).toUpper();
        bool taken = false;
        for (const QString& name : names)
            if (sameName(name, candidate)) {
                taken = true;
                break;
            }
        if (!taken)
            return candidate;
    }
}

// Takes the typed description into the mark. Equal text returns early, so merely leaving the edit
// does not mark the data as changed.
void UpdateMarkDescription(TDesignData& Mark, DesignMainView& View)
{
    TDesignRecord R = Mark.GetDesignDataRecord();
    if (View.Current().DescriptionEdit == R.Description)
        return;
    R.Description = View.Current().DescriptionEdit;
    Mark.PutDesignDataRecord(R);
    Mark.PutDataChanged(true);
}

// Returns true when the label in the edit is the mark's name or has just become it. After an empty
// or duplicate label the edit shows the mark's own name again. After one with refused characters
// the typed text stays and the focus returns to the edit, so the user can correct it.
bool CheckMarkLabel(TDesignData& Mark, const TLumoraSystemData& SystemData, DesignMainView& View)
{
    LayoutState& layout = View.Current();
    const QString text = KelvraCompString::Strip(u'A', u' ', layout.MarkEdit.toUpper());
    // The normalised text is written back before the tests, so the edit shows what is actually
    // being checked, in upper case.
    layout.MarkEdit = text;
    if (text.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("A Mark Label must exist."));
        layout.MarkEdit = Mark.GetMark();
        return false;
    }
    if (!CheckMarkForCharacters(text)) {
        View.Focus = FocusTarget::MarkEdit;
        return false;
    }
    // An unchanged label is accepted before the file is searched. Otherwise a mark that is already
    // saved could find its own name there and be refused as a duplicate.
    if (text == Mark.GetMark())
        return true;
    if (Mark.CheckMarkExists(SystemData.GetLastFilePath(), SystemData.GetLastFileName(), text, true)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The mark \"") + text + QStringLiteral("\" already exists."));
        layout.MarkEdit = Mark.GetMark();
        return false;
    }
    Mark.PutMark(text);
    Mark.PutDataChanged(true);
    return true;
}

// Moves on with the Tab key according to which control was just left. DescriptionLeft and
// ExitTimber are valid for one key press: they are cleared at the end whatever the key was, so a
// Tab pressed later does not jump because of an old exit.
void HandleTabKey(int Key, DesignMainView& View)
{
    if (Key == Qt::Key_Tab) {
        const bool wide = View.WideScreenPanelVisible;
        if (View.DescriptionLeft) {
            View.ActivePage = wide ? QStringLiteral("TabSheet2") : QStringLiteral("MaterialPage");
            View.Focus = FocusTarget::TimberSelect;
        } else if (View.ExitTimber) {
            // After the timber the focus goes to the first load button if there are load rows, to
            // the wind button if there is wind alone, and to the automatic selection button if
            // there is neither. On a wide screen the first two cases change neither page nor
            // focus.
            if (View.Current().LoadRows[0].Visible) {
                if (!wide) {
                    View.ActivePage = QStringLiteral("LoadPage");
                    View.Focus = FocusTarget::FirstLoadButton;
                }
            } else if (!View.Current().WindBtnVisible) {
                View.Focus = FocusTarget::AutoTimberSelectButton;
            } else if (!wide) {
                View.ActivePage = QStringLiteral("LoadPage");
                View.Focus = FocusTarget::WindButton;
            }
        }
    }
    View.DescriptionLeft = false;
    View.ExitTimber = false;
}

QString MarkListEntry(const QString& Mark, const QString& ModelDescription, const QString& Description)
{
    return Mark + QStringLiteral(", ") + ModelDescription + QStringLiteral(", ") + Description;
}

} // namespace DesignMainFunctionUnit

namespace DesignMainFunctionUnit {

// The hook is given the current layout's picture items, so SetUpMarkModelDisplay must have built
// them first when the model changed. Without a hook a message is shown and the picture values stay
// as they are.
void DesignMainView::SetImageInputFromDesignData(TDesignData& Mark, TKelvracompData& Model, bool SpacingEditable)
{
    if (printoutHooks().SetImageInputFromDesignData) {
        printoutHooks().SetImageInputFromDesignData(Current().Picture, Mark, Model, SpacingEditable);
        return;
    }
    newkelvrawerr::KELVRAShowMessage(
        DesignProgramDialogServices::NotAvailableMessage(QStringLiteral("SetImageInputFromDesignData")));
}

// Rebuilds the part of the view that depends on the model: load rows, wind, panel positions,
// timber list and picture. The model's loads must reach CalcData before wind is looked for, and
// the wind button's state must be known before the panels are placed. It returns true even when
// the picture is missing or unreadable, since a mark can be shown without one.
bool SetUpMarkModelDisplay(const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                           QStringList& RoofLoadWidthList, const QString& SystemPath, TKelvraCompCalcData& CalcData,
                           TKelvracompData& Model, TDesignData& Mark, TNewLumoraTimberSize& TimberSizes,
                           DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    LayoutState& layout = View.Current();

    // 1 model label and load rows
    layout.ModelLabel = Model.GetDescription();
    for (int k = 1; k <= 8; ++k) {
        const Variables code = Model.GetLoadVariableArrayCode(k);
        // The code of each load slot decides two things: whether the row appears at all, and
        // whether its value is typed or set through the button.
        SetLoadInputRow(layout.LoadRows[k - 1], LoadUnitsText(Model.GetLoadVariableArrayUnits(k)),
                        Model.GetLoadVariableArrayDescription(k), IsTypedLoadVariable(code), IsLoadRowVariable(code));
    }

    // 2 the model's loads in the calculation data
    const QString library = DesignCalc::ModelLibraryName(mct, false);
    // Both axes are transferred before step 3, which searches the lateral and the gravity data for
    // wind.
    for (int axis = 1; axis <= 2; ++axis)
        LoadTransfer::TransferLoadToKELVRAdld(mct, axis, true, 0, nullptr, nullptr, library, SystemPath, SystemPath,
                                              CalcData, Model, QStringLiteral("2"));

    // 3 wind
    const auto& lateral = CalcData.GetLateralDynamicLoadData_();
    // Either set of load data may be null, so each pointer is tested before it is used, and wind
    // in one of the two is enough to show the button.
    const auto& gravity = CalcData.GetGravityDynamicLoadData_();
    layout.WindBtnVisible = (lateral && LoadMagnitudeText::WindExists(*lateral))
        || (gravity && LoadMagnitudeText::WindExists(*gravity));
    View.LoadPageVisible = layout.WindBtnVisible || layout.LoadRows[0].Visible;
    // Without wind in the loads a speed kept in the mark has no meaning and is reset.
    // DesignCurrentMark asks for a speed just while the wind button is visible, so the 0 does not
    // block the calculation.
    if (!layout.WindBtnVisible)
        Mark.PutWindSpeedUltimate(0);

    // 4 the wind button under the last row shown, the panels under it
    int top = -1;
    // The wind button takes the place of the first hidden row. If all eight rows are shown, top
    // keeps its -1 and the button goes 3 units below the eighth: a row at 300 with height 21 puts
    // it at 324.
    for (const LoadRowState& row : layout.LoadRows)
        if (!row.Visible) {
            top = row.ValueTop;
            break;
        }
    if (top < 0)
        top = layout.LoadRows[7].ValueTop + layout.LoadRows[7].ValueHeight + 3;
    layout.WindBtnTop = top;
    // The panel moves up into the button's place when there is no wind. With the button at 200 and
    // 25 high, the panel starts at 228 when the button is shown and at 200 when it is not.
    layout.EMCPanelTop = layout.WindBtnVisible ? layout.WindBtnTop + layout.WindBtnHeight + 3 : layout.WindBtnTop;
    layout.ApplyReactionBtnTop = layout.EMCPanelTop + layout.EMCPanelHeight + 3;

    // 5, 6
    layout.ModelNotes = Model.GetNotes();
    View.VanrSelectTimber.items.clear();
    TimberSizes.GetTimbers(mct, View.VanrSelectTimber.items, true, true, SystemPath,
                           SystemData.GetDataBaseSystemPath(SystemPath, false),
                           SystemData.GetDataBaseSystemPath(SystemPath, true), ClientData.GetState(false));

    // 7, 8 the picture, its roof load widths and its two-decimal fields
    layout.RLWCalculateBtnVisible = false;
    // Cleared before the file is looked for, so a model without a picture does not keep the fields
    // and roof load widths of the one shown before.
    RoofLoadWidthList.clear();
    layout.Picture.clear();
    layout.PictureFile.clear();
    QString file;
    // The path is made from the model's name, so it is resolved within SystemPath first. If that
    // fails or the file does not exist, the whole picture step is skipped and the lists stay
    // empty.
    if (SuitePaths::resolveInside(SystemPath, QStringLiteral("BMP/") + Mark.GetMasterMark() + QStringLiteral(".PCT"),
                                  &file)
        && QFileInfo::exists(file)) {
        QFile in(file);
        KXImageInputLayout::Layout picture;
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            TKXReader reader(bytes);
            if (KXImageInputLayout::readLayout(reader, picture, bytes.size()).status
                == KXImageInputLayout::ReadStatus::Ok) {
                // The file name is recorded once its layout has been read successfully, so a
                // non-empty PictureFile means that Picture was filled from it.
                layout.PictureFile = file;
                for (const KXImageInputLayout::ItemRecord& record : picture.items) {
                    // Limits and names come from the file, but the entered value does not: it
                    // belongs to the mark and is not set in this loop.
                    PictureItemState item;
                    item.varName = record.varName;
                    item.MaxCheck = record.maxCheck;
                    item.MaxEquation = record.maxEquation;
                    item.IsCaption = record.isCaption;
                    item.MinValue = record.MinValue;
                    item.UpperBound = record.upperBound();
                    layout.Picture.append(item);
                }
            }
        }
        for (int i = 1; i <= 18; ++i) {
            const Variables code = Model.GetVariableArrayCode(i);
            const QString name = LoadVariables::variableName(code);
            const QString description = Model.GetVariableArrayDescription(i);
            const QString upper = description.toUpper();
            // Recognises a roof load width by its description, not by its code. The three words
            // may stand in any order and any case, so rewording a description in the model library
            // can make the button disappear.
            if (upper.contains(QLatin1String("ROOF")) && upper.contains(QLatin1String("LOAD"))
                && upper.contains(QLatin1String("WIDTH"))) {
                layout.RLWCalculateBtnVisible = true;
                for (int n = 0; n < layout.Picture.size(); ++n)
                    if (!layout.Picture.at(n).IsCaption && sameName(layout.Picture.at(n).varName, name)) {
                        // Each entry starts with the picture index, then the variable's slot, then
                        // the description: item 3 and slot 5 give "3 5 " and the text.
                        // ApplyRoofLoadWidths reads the first word back as an index into Picture,
                        // so the list is valid until the picture is rebuilt.
                        RoofLoadWidthList.append(QString::number(n) + u' ' + QString::number(i) + u' ' + description);
                        break;
                    }
            }
            const TDimensionUnits units = Model.GetVariableArrayUnits(i);
            // Dimensions in metres or square metres get two decimals. Captions are left out
            // because they can share a variable name with an input field.
            if (IsDimensionVariable(code) && (units == m || units == m_2))
                for (PictureItemState& item : layout.Picture)
                    if (!item.IsCaption && sameName(item.varName, name))
                        item.Decimals = 2;
        }
    }
    return true;
}

// Fills the window from the mark and then calculates it. SetUpModel is true when the model may
// have changed and its part of the view must be rebuilt; otherwise the timber list and picture
// already in the view are used. Marks from the takeoff are shown with their inputs locked.
bool ShowCurrentMark(bool SetUpModel, TDesignData& Mark, const TLumoraClientdata& ClientData,
                     QStringList& RoofLoadWidthList, const QString& SystemPath, TKelvraCompCalcData& CalcData,
                     TKelvracompData& Model, TNewLumoraTimberSize& TimberSizes, const TLumoraSystemData& SystemData,
                     DesignMainView& View)
{
    // The destructor clears the flag on each way out, including the early return when the model
    // set-up fails. Left set, it would make the treatment handlers ignore the user's later
    // changes.
    struct SettingUp {
        DesignMainView& View;
        explicit SettingUp(DesignMainView& V) : View(V) { View.SettingUpDisplay = true; }
        ~SettingUp() { View.SettingUpDisplay = false; }
    } settingUp(View);

    TDesignRecord R = Mark.GetDesignDataRecord();
    const bool fromTakeoff = R.MarkFromTakeoff;

    // 1, 2
    View.Current().MarkEdit = R.Mark;
    View.Current().DescriptionEdit = R.Description;
    View.StressRatioEdit = QString::number(R.DesignCapacity);
    // Categories count from 1 and the list from 0: category 1 selects entry 0, and a stored 0
    // becomes -1.
    View.StructuralCategoryIndex = R.StructuralCategory - 1;
    View.BearingPanelVisible = !Model.GetisColumn();
    // A takeoff mark has its bearings decided elsewhere and the edits are disabled, so their lower
    // bound is 0 and the model's minimum is not imposed on the values shown.
    View.EndBearingMin = fromTakeoff ? 0 : Mark.MinEndBearingLength;
    View.IntBearingMin = fromTakeoff ? 0 : Mark.MinIntBearingLength;
    // The bearing string holds the end bearing as its first word and the internal bearing as its
    // second: "90 140" shows 90 and 140.
    View.EndBearingEdit = KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(1, 1, R.BearingString));
    View.IntBearingEdit = KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(2, 1, R.BearingString));
    View.BearingEditsEnabled = !fromTakeoff;

    // 3
    const bool exitTimber = View.ExitTimber;
    // StressRatioExit is called here by the program and not by a user leaving the control, so
    // ExitTimber is saved and put back. HandleTabKey would otherwise act on a state the user did
    // not cause.
    View.StressRatioExit();
    View.ExitTimber = exitTimber;

    // 4
    View.ApplyReactionBtnVisible = true;
    View.ApplyAxialBtnVisible = true;
    View.BracketBtnVisible = R.EndsSupportedByBrackets;
    // Entry 0 of this list means yes and entry 1 means no.
    View.IsEndSupportedByBracketsSelect = R.EndsSupportedByBrackets ? 0 : 1;

    // 5, 6
    if (SetUpModel
        && !SetUpMarkModelDisplay(ClientData, SystemData, RoofLoadWidthList, SystemPath, CalcData, Model, Mark,
                                  TimberSizes, View))
        return false;
    View.ActivePage = QStringLiteral("MaterialPage");

    // 7
    R = Mark.GetDesignDataRecord();
    // The record was read again just above because the model set-up may have changed the mark, for
    // example by resetting the wind speed. Slots coded Zspare11 carry no load, and their rows keep
    // the value they had.
    for (int k = 1; k <= 8; ++k)
        if (Model.GetLoadVariableArrayCode(k) != Zspare11)
            View.Current().LoadRows[k - 1].Value = R.LoadValues[k - 1];
    View.EMCEdit = R.EMC;
    View.TemperatureCheck = R.Temperature;

    // 8 timber
    if (fromTakeoff && R.UnableToDesign) {
        // A takeoff mark that could not be designed has no usable section, so the timber controls
        // and the results give way to a panel that says so. No timber handler runs in this case.
        View.AnalyseOnlyVisible = false;
        View.TimberPanelVisible = false;
        View.UnableToDesignPanelVisible = true;
        View.ViewResultsEnabled = false;
    } else {
        View.AnalyseOnlyVisible = true;
        View.AnalyseOnlyChecked = R.AnalyseMemberOnly;
        View.AnalyseOnlyCheckBoxClick();
        View.UnableToDesignPanelVisible = false;
        View.ViewResultsEnabled = true;
        QStringList& timbers = View.VanrSelectTimber.items;
        if (timbers.contains(R.Timber)) {
            View.VanrSelectTimber.text = R.Timber;
        } else if (!timbers.isEmpty()) {
            // The stored timber is no longer on offer. The model's own timber is taken if listed,
            // else the first entry, and the mark is flagged because its data really changed. This
            // flag survives the restoring after the calculation below, as it is saved there after
            // this point. With an empty list the mark keeps its timber.
            const QString fallback = Model.GetTimberRecord().Timber;
            View.VanrSelectTimber.text = timbers.contains(fallback) ? fallback : timbers.first();
            Mark.PutTimber(View.VanrSelectTimber.text);
            Mark.PutDataChanged(true);
        }
        // While this is set, TreatmentClassChanged returns at once and SetMarkTreatmentDisplay
        // leaves out its treatment clicks, so filling the lists does not overwrite the mark's
        // treatment. It must be off again before the explicit check box click below.
        View.SettingUpTimber = true;
        View.TimberSelectChange();
        // The timber change can replace grade and sizes in the mark, so the earlier copy is out of
        // date. The treatment shown next is taken from this one.
        R = Mark.GetDesignDataRecord();
        if (View.LOSPTreatedEdit.enabled)
            View.LOSPTreatedEdit.checked = R.LOSPTreated;
        View.SettingUpTimber = false;
        View.TreatmentCheckBoxClick();
        TakeoffUtilities::SetSelectedTreatement(View.TreatmentclassSelect, R.Treatmentclass);
        View.DrawTimberCrossSection();
    }

    // 9 ribbon plate
    View.RibbonPlatePanelVisible = Model.GetApplyRibbonPlate();
    View.AutoTimberSelectBtnVisible = !View.RibbonPlatePanelVisible;
    // The check needs both the model's permission and the mark's choice. UpdateRibbonPlateControls
    // then writes it back to the mark, so a model without a ribbon plate also clears
    // AddRibbonPlate there.
    View.RibbonPlateCheck = View.RibbonPlatePanelVisible && R.AddRibbonPlate;
    UpdateRibbonPlateControls(Mark, View);

    // 10, 11
    View.SetImageInputFromDesignData(Mark, Model, !fromTakeoff || R.AllowSpacingToBeEdited);
    // the mark is calculated for its status box, with the loads of the
    // window's model: a mark designed in the takeoff with the job's loads
    // gets other combination results, yet the user has changed nothing, so
    // the calculation leaves the change flag as the showing found it
    const bool changedBeforeCalculation = Mark.GetDataChanged();
    DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
    Mark.PutDataChanged(changedBeforeCalculation);

    // 12 - 14
    View.Current().MarkEditEnabled = !fromTakeoff;
    View.MarkInputsEnabled = !fromTakeoff;
    View.FloorDynamicsIndex = ClientData.GetUseEuroCodeDynamicCheckEquations() ? 1 : 0;
    return true;
}

// Loads a mark by name with its model and shows it. The result is false when there is nothing to
// show or ShowCurrentMark fails, so callers should not treat the view as filled in that case.
bool LoadAndShowMark(TDesignData& Mark, TKelvracompData& Model, TNewLumoraTimberSize& TimberSizes,
                     const QStringList& TakeoffMarks, QStringList& RoofLoadWidthList,
                     const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData, bool LoadAnyMark,
                     const QString& MarkName, const QString& FileName, const QString& FilePath,
                     const QString& SystemPath, TKelvraCompCalcData& CalcData, DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    // Sample spans and the remembered length warning belong to the mark shown before. Left as they
    // were, they could silence a length warning that the mark loaded now should give.
    View.SampleSpans = false;
    View.LastOrderLengthWarning.clear();
    Mark.LoadMark(mct, FilePath, FileName, SystemPath, MarkName, LoadAnyMark);
    if (!Mark.GetMasterMark().isEmpty())
        DesignCalc::LoadModelOfMark(mct, SystemPath, Mark, Model);
    // When any mark would do and none was found, the user is offered a new one. That command may
    // fill this same mark, which is why the master mark is tested once more below.
    if (LoadAnyMark && Mark.GetMasterMark().isEmpty())
        View.NewMarkCommand();
    if (Mark.GetMasterMark().isEmpty()) {
        // no mark to show: the fresh record a missing mark gives (or a new
        // mark whose model was not chosen) holds nothing to save
        Mark.PutDataChanged(false);
        return false;
    }
    bool fromTakeoff = false;
    // Whether the mark comes from the takeoff is worked out from the list on each load and
    // replaces what the record held. It has to be stored before ShowCurrentMark, which locks the
    // inputs by it.
    for (const QString& name : TakeoffMarks)
        if (sameName(name, Mark.GetMark()))
            fromTakeoff = true;
    Mark.PutMarkFromTakeoff(fromTakeoff);
    return ShowCurrentMark(true, Mark, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model, TimberSizes,
                           SystemData, View);
}

// Lists the marks of the current job file and, on request, offers replacements for timbers that
// have been updated. Mark serves as the reader of the file, so its record and change flag are
// copied first and the current mark is brought back at the end.
void LoadMarkList(const TLumoraSystemData& SystemData, const QString& SystemPath, bool CheckUpdatedTimbers,
                  TDesignData& Mark, ModelListsState& ModelLists, bool ReloadModels,
                  const TLumoraClientdata& ClientData, DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    if (ReloadModels) {
        View.StateSelectVisible = mct == mct_Australia;
        LumoraModelList::LoadAllLumoraModels(SystemPath, ModelLists.Marks, ModelLists.Descriptions, mct,
                                             ModelLists.Locations, ModelLists.Pictures);
    }
    const QString fpath = SystemData.GetLastFilePath();
    const QString fname = SystemData.GetLastFileName();
    const TDesignRecord current = Mark.GetDesignDataRecord();
    const bool changed = Mark.GetDataChanged();

    LayoutState& layout = View.Current();
    layout.MarkListBox.clear();
    layout.MarkListIndex = -1;

    // the file read once; each mark's model from the library once per model
    const QList<TDesignRecord> records = Mark.LoadAllRecords(fpath, fname);
    QStringList names;
    for (const TDesignRecord& r : records) {
        bool seen = false;
        // Names that differ just in case are listed once, under the spelling that comes first in
        // the file.
        for (const QString& name : names)
            seen = seen || sameName(name, r.Mark);
        if (!seen)
            names.append(r.Mark);
    }
    TDesignData::SortMarkList(names);
    QHash<QString, QString> modelDescriptions;
    // Stays null when no check is wanted, and the loop uses that as its switch. The unique_ptr
    // next to it owns the object and keeps it alive to the end of the function.
    TUpdatedTimberDataClass* updated = nullptr;
    std::unique_ptr<TUpdatedTimberDataClass> updatedLists;
    TUpDatedTimberRecordArray updates;
    if (CheckUpdatedTimbers) {
        updatedLists = std::make_unique<TUpdatedTimberDataClass>(SystemPath, mct);
        updated = updatedLists.get();
    }
    const QString dataBase = SystemData.GetDataBaseSystemPath(SystemPath, false);
    const QString origionalDataBase = SystemData.GetDataBaseSystemPath(SystemPath, true);
    for (const QString& name : names) {
        const TDesignRecord* record = nullptr;
        for (const TDesignRecord& r : records)
            if (r.Mark == name) {
                record = &r;
                break;
            }
        if (!record)
            continue;
        if (!modelDescriptions.contains(record->MasterMark)) {
            // The model is loaded with a scratch mark holding a copy of the record, so the load
            // cannot alter the current mark. The description is then kept under the model's name,
            // and ten marks of one model cost one load.
            TKelvracompData model;
            TDesignData scratch;
            scratch.PutDesignDataRecord(*record);
            DesignCalc::LoadMasterMark(mct, SystemPath, record->MasterMark, model, false, scratch);
            modelDescriptions.insert(record->MasterMark, model.GetDescription());
        }
        layout.MarkListBox.append(MarkListEntry(record->Mark, modelDescriptions.value(record->MasterMark),
                                                record->Description));
        if (updated) {
            // The count is taken first because the entry to be completed is the last one. Without
            // proof that this call added one, last() would belong to an earlier mark or to an
            // empty list.
            const int before = updates.size();
            if (TakeoffUtilities::CheckForUpdateTimber(mct, *updated, SystemPath, updates,
                                                       ClientData.GetState(false), record->Treatmentclass,
                                                       record->LOSPTreated, QString::number(record->Width),
                                                       QString::number(record->Depth), record->Grade, record->Timber,
                                                       origionalDataBase, dataBase)
                && updates.size() > before) {
                // The mark's name links the entry to its record. The saving loop below finds the
                // record by it.
                updates.last().MarkStr = record->Mark;
                updates.last().SearchMark = 0;
                updates.last().BlockingMaterialSearchMark = -1;
            }
        }
    }

    if (updated && !updates.isEmpty() && ShowUpdatedTimberDlg(updates, SystemPath, mct, &SystemData)) {
        QList<TDesignRecord> all = records;
        for (const UpDatedTimberRecord& u : updates)
            for (const TDesignRecord& r : all)
                if (r.Mark == u.MarkStr) {
                    // A separate object does the saving, so Mark is not overwritten record by
                    // record. Fields other than timber, size, grade, treatment and the OK flag
                    // keep the values read from the file.
                    TDesignData one;
                    TDesignRecord changedRecord = r;
                    changedRecord.Timber = u.UpdatedTimber.Timber;
                    changedRecord.Grade = u.UpdatedTimber.Grade;
                    changedRecord.Depth = KelvraCompString::Str_to_Int(u.UpdatedTimber.Depth);
                    changedRecord.Width = KelvraCompString::Str_to_Int(u.UpdatedTimber.Width);
                    changedRecord.LOSPTreated = u.UpdatedTimber.LOSPTreated;
                    changedRecord.Treatmentclass = u.UpdatedTimber.TreatmentClass;
                    // The earlier verdict was for the old timber, so the mark may not count as OK
                    // until it has been calculated with the new one.
                    changedRecord.MemberOK = false;
                    one.PutDesignDataRecord(changedRecord);
                    one.SaveMark(fpath, fname, SystemPath);
                    break;
                }
    }

    // the mark that was current
    if (!current.Mark.isEmpty() && Mark.LoadMark(mct, fpath, fname, SystemPath, current.Mark, false))
        Mark.PutDataChanged(false);
    else {
        // A current mark that is not in the file, such as a new one not saved yet, gets back the
        // record and flag copied at the start. One that was found has just been read from the
        // file, with any updated timber, and so counts as unchanged.
        Mark.PutDesignDataRecord(current);
        Mark.PutDataChanged(changed);
    }
}

} // namespace DesignMainFunctionUnit

namespace DesignMainFunctionUnit {

namespace {

int clientState(const TLumoraClientdata& ClientData) { return static_cast<int>(ClientData.GetState(false)); }

// Warns when the member is longer than the chosen timber can be ordered. Timber, grade, size and
// treatment are read from the view, not from the mark, so the controls must already show the new
// selection when this is called.
void checkOrderLength(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Spans, double Pitch,
                      DesignMainView& View)
{
    // a new mark's sample spans are not the member's length yet
    if (View.SampleSpans)
        return;
    const int length = MemberLengthOf(Spans, Pitch);
    const int depth = KelvraCompString::Str_to_Int(View.VanrDepthEdit.text);
    const int width = KelvraCompString::Str_to_Int(View.VanrWidthEdit.text);
    const int treatment = TakeoffUtilities::GetSelectedTreateMentNumber(View.TreatmentclassSelect);
    // Joins all that the warning depends on into one key, so a change of length, size, grade or
    // treatment makes a new key and the message may appear again.
    const QString warning = QStringList{View.VanrSelectTimber.text, View.VanrGradeEdit.text, QString::number(length),
                                        QString::number(depth), QString::number(width),
                                        QString::number(View.LOSPTreatedEdit.checked), QString::number(treatment)}
                                .join(u'|');
    // the handlers one edit runs check the same length one after another:
    // the warning the user has just read is not shown again
    const bool again = warning == View.LastOrderLengthWarning;
    const bool tooLong = TakeOffLookups::CheckTimberOrderLength(
        mct, SystemPath, View.VanrSelectTimber.text, View.VanrGradeEdit.text, length, depth, width, !again,
        View.LOSPTreatedEdit.checked, treatment, false, 0);
    // A length that fits clears the memory. Going from 7200 to 3600 and back to 7200 therefore
    // warns twice, while two handlers checking 7200 in a row warn once.
    View.LastOrderLengthWarning = tooLong ? warning : QString();
}

// The entry of a list kept when listed, else the first; true when the
// selection had to change.
bool keepOrFirst(TakeoffUtilities::TimberSelection& Box, const QString& Value)
{
    if (Box.items.contains(Value)) {
        Box.text = Value;
        return false;
    }
    // An empty list empties the box and still counts as a change, so the caller stores the new
    // state in the mark.
    Box.text = Box.items.isEmpty() ? QString() : Box.items.first();
    return true;
}

} // namespace

// Brings the controls and the mark in line with the timber shown. Each list depends on the choice
// before it, so the order is grade, width, then depth through TimberWidthChange. A stored choice
// is kept if it is still on offer; otherwise a replacement is stored and the mark flagged. With
// sender None outside a display set-up, just the length check and the enabling at the end take
// place.
void TimberSelectionChanged(TimberSender Sender, TDesignData& Mark, TKelvracompData& Model,
                            const QString& SystemPath, TNewLumoraTimberSize& TimberSizes,
                            const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                            DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    const QString dataBase = SystemData.GetDataBaseSystemPath(SystemPath, false);
    const QString origionalDataBase = SystemData.GetDataBaseSystemPath(SystemPath, true);
    const QString timber = View.VanrSelectTimber.text;
    if (Sender != TimberSender::None || View.SettingUpDisplay) {
        // 1
        const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber);
        // The panels are switched before the calculation further down, because DesignCurrentMark
        // decides by the I-beam panel which inputs it asks for.
        View.Current().VanrIBeamPanelVisible = manufactured;
        View.VanrSolidPanelVisible = !manufactured;
        View.CrossingBtnVisible = manufactured && timber.contains(QLatin1String("RIR"));
        // 2
        if (Sender == TimberSender::TimberSelect) {
            // Happens on a choice by the user. While a mark is being shown the sender differs, and
            // its stored number of members must not be reset to 1.
            Mark.PutTimber(timber);
            Mark.PutNumberOf(1);
            Mark.PutDataChanged(true);
        }
        if (manufactured) {
            // 3
            View.VanrIBeamCodeEdit.items.clear();
            KelvraCompTimber::GetTimberIBeamSizeList(mct, SystemPath, timber, View.VanrIBeamCodeEdit.items);
            View.VanrIBeamCodeEdit.items.sort();
            // The I-beam code is kept in the mark's grade, so the grade is what is looked up in
            // the list of codes.
            if (keepOrFirst(View.VanrIBeamCodeEdit, Mark.GetGrade())) {
                Mark.PutGrade(View.VanrIBeamCodeEdit.text);
                Mark.PutDataChanged(true);
            }
            View.VanrNumOfIBeamEdit = Mark.GetNumberOf();
        } else {
            // 4.1 the grades on offer today
            TakeoffUtilities::TimberSelection& grades = View.VanrGradeEdit;
            grades.items.clear();
            TimberSizes.GetGrades(mct, timber, SystemPath, dataBase, origionalDataBase, grades.items, true,
                                  ClientData.GetState(false));
            const TDateTime today = DateTimeValue::fromDate(QDate::currentDate());
            // Goes backwards because removeAt moves the later entries down. Going forwards,
            // removing entry 1 would put the former entry 2 in its place and the loop would step
            // over it.
            for (int g = grades.items.size() - 1; g >= 0; --g)
                if (KelvraComp_LumoraTimberSize::GetTimberAvaliableFrom(mct, SystemPath, timber, grades.items.at(g))
                    > today)
                    grades.items.removeAt(g);
            // 4.2
            if (grades.items.contains(Mark.GetGrade())) {
                grades.text = Mark.GetGrade();
            } else {
                // The replacement is sought in order: the timber's default grade, then "13" for
                // timbers with "LVL" in the name, then the first grade. The first two must be in
                // the list, since a grade not available yet has just been taken out.
                const QString defaultGrade = TimberSizes.GetDefaultGrade(mct, SystemPath, timber);
                if (grades.items.contains(defaultGrade))
                    grades.text = defaultGrade;
                else if (timber.contains(QLatin1String("LVL")) && grades.items.contains(QStringLiteral("13")))
                    grades.text = QStringLiteral("13");
                else
                    grades.text = grades.items.isEmpty() ? QString() : grades.items.first();
                Mark.PutGrade(grades.text);
                Mark.PutDataChanged(true);
            }
            // 4.3
            View.VanrWidthEdit.items.clear();
            // Uses the grade settled above and the treatment shown in the controls, so it cannot
            // be moved ahead of the grade selection.
            TimberSizes.GetWidths(mct, timber, grades.text, SystemPath, dataBase, origionalDataBase,
                                  View.VanrWidthEdit.items, true, ClientData.GetState(false),
                                  View.LOSPTreatedEdit.checked,
                                  TakeoffUtilities::GetSelectedTreateMentNumber(View.TreatmentclassSelect));
            if (keepOrFirst(View.VanrWidthEdit, QString::number(Mark.GetWidth()))) {
                Mark.PutWidth(KelvraCompString::Str_to_Int(View.VanrWidthEdit.text));
                Mark.PutDataChanged(true);
            }
            // 4.4 - 4.6
            View.TimberWidthChange(static_cast<int>(Sender));
            View.Current().VanrNumberOfEdit = Mark.GetNumberOf();
            View.FinishGradePanelVisible = KelvraCompTimber::GetIsTimberAGlueLam(mct, SystemPath, timber);
            const QString finish = Mark.GetGlueLamFinishGrade();
            View.FinishGradeIndex = finish == QLatin1String("B") ? 1 : finish == QLatin1String("C") ? 2 : 0;
        }
        // 5
        if (Sender == TimberSender::TimberSelect) {
            // Waits until grade, width and depth have been settled; earlier, the new timber would
            // be calculated with the sizes of the old one.
            DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
            View.DrawTimberCrossSection();
        }
        // 6
        SetMarkTreatmentDisplay(SystemPath, ClientData, Mark, View);
    }
    // 7, 8
    checkOrderLength(mct, SystemPath, Mark.GetSpanString(), 0, View);
    View.TimberControlsEnabled = !Mark.GetMarkFromTakeoff();
}

// Refills the depths for the chosen width and keeps the mark's depth if it is still listed. When
// the user changed width or grade, the mark takes them and is calculated here. For other senders
// the calculation is left to the caller, which avoids a second run from TimberSelectionChanged.
void TimberWidthChanged(TimberSender Sender, TDesignData& Mark, TKelvracompData& Model, const QString& SystemPath,
                        const TLumoraSystemData& SystemData, TNewLumoraTimberSize& TimberSizes,
                        const TLumoraClientdata& ClientData, DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    TakeoffUtilities::SetDepthList(mct, true, View.VanrSelectTimber, View.VanrGradeEdit, View.VanrWidthEdit,
                                   View.VanrDepthEdit, TimberSizes, SystemPath,
                                   SystemData.GetDataBaseSystemPath(SystemPath, false),
                                   SystemData.GetDataBaseSystemPath(SystemPath, true), clientState(ClientData),
                                   View.LOSPTreatedEdit.checked,
                                   TakeoffUtilities::GetSelectedTreateMentNumber(View.TreatmentclassSelect));
    if (keepOrFirst(View.VanrDepthEdit, QString::number(Mark.GetDepth()))) {
        Mark.PutDepth(KelvraCompString::Str_to_Int(View.VanrDepthEdit.text));
        Mark.PutDataChanged(true);
    }
    if (Sender == TimberSender::WidthEdit || Sender == TimberSender::GradeEdit) {
        Mark.PutWidth(KelvraCompString::Str_to_Int(View.VanrWidthEdit.text));
        if (Sender == TimberSender::GradeEdit)
            Mark.PutGrade(View.VanrGradeEdit.text);
        Mark.PutDataChanged(true);
        DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
        View.DrawTimberCrossSection();
    }
}

namespace {

// The sizes on offer depend on the treatment, so the list is rebuilt when it changes: the codes of
// an I-beam, or the depths of a solid timber. Sender None keeps the width handler from
// calculating.
void refreshForTreatment(TDesignData& Mark, const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                         const QString& SystemPath, DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, View.VanrSelectTimber.text))
        TakeoffUtilities::SetIBeamSizeList(mct, SystemPath, SystemData.GetDataBaseSystemPath(SystemPath, false),
                                           SystemData.GetDataBaseSystemPath(SystemPath, true), View.VanrSelectTimber,
                                           View.VanrIBeamCodeEdit, View.TreatmentclassSelect, &View.LOSPTreatedEdit,
                                           ClientData);
    else
        View.TimberWidthChange(static_cast<int>(TimberSender::None));
    (void)Mark;
}

} // namespace

// The treatment class can be chosen just while the treatment box is ticked. The size lists are
// refreshed in any case, but the mark is written solely when the change came from the user and not
// from ShowCurrentMark.
void ApplyTreatmentChanged(TDesignData& Mark, const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                           const QString& SystemPath, DesignMainView& View)
{
    View.TreatmentclassSelect.enabled = View.LOSPTreatedEdit.checked;
    refreshForTreatment(Mark, ClientData, SystemData, SystemPath, View);
    if (!View.SettingUpDisplay) {
        Mark.PutLOSPTreated(View.LOSPTreatedEdit.checked);
        Mark.PutDataChanged(true);
    }
}

void TreatmentClassChanged(TDesignData& Mark, const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                           const QString& SystemPath, DesignMainView& View)
{
    // Leaves before the refresh as well, because the timber lists are being filled at this moment
    // and rebuilding them here would disturb that.
    if (View.SettingUpTimber)
        return;
    refreshForTreatment(Mark, ClientData, SystemData, SystemPath, View);
    if (!View.SettingUpDisplay) {
        Mark.PutTreatmentclass(TakeoffUtilities::GetSelectedTreateMentNumber(View.TreatmentclassSelect));
        Mark.PutDataChanged(true);
    }
}

void SetMarkTreatmentDisplay(const QString& SystemPath, const TLumoraClientdata& ClientData, TDesignData& Mark,
                             DesignMainView& View)
{
    TakeoffUtilities::SetTreatementDisplay(ClientData.GetMaterialCodeType(), SystemPath, View.VanrSelectTimber.text,
                                           View.VanrGradeEdit.text, View.LOSPTreatedEdit, View.TreatmentclassSelect,
                                           clientState(ClientData));
    // A disabled box means the treatment is fixed by the timber and not chosen, so the mark has to
    // follow the box. While it is enabled, a difference is left for the click handler to settle.
    if (!View.LOSPTreatedEdit.enabled && Mark.GetLOSPTreated() != View.LOSPTreatedEdit.checked) {
        Mark.PutLOSPTreated(View.LOSPTreatedEdit.checked);
        Mark.PutDataChanged(true);
    }
    if (!View.SettingUpTimber) {
        View.TreatmentCheckBoxClick();
        View.TreatmentClassClick();
    }
}

// Sender tells a click by the user from a call by the program. The panel is adjusted in both
// cases, but a program call must not flag the mark as changed or start a calculation.
void AnalyseMemberOnlyChanged(bool Sender, TDesignData& Mark, const QString& SystemPath,
                              const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                              TKelvracompData& Model, DesignMainView& View)
{
    View.TimberPanelVisible = !View.AnalyseOnlyChecked;
    if (Sender) {
        Mark.PutAnalyseMemberOnly(View.AnalyseOnlyChecked);
        Mark.PutDataChanged(true);
        DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
    }
}

void UpdateRibbonPlateControls(TDesignData& Mark, DesignMainView& View)
{
    View.RibbonPlateLabelVisible = View.RibbonPlateCheck;
    View.SelectRibbonPlateSizeEnabled = View.RibbonPlateCheck;
    TDesignRecord R = Mark.GetDesignDataRecord();
    // The record is written back just when the check differs from it. The change flag is not set
    // here.
    if (R.AddRibbonPlate != View.RibbonPlateCheck) {
        R.AddRibbonPlate = View.RibbonPlateCheck;
        Mark.PutDesignDataRecord(R);
    }
    SetRibbonPlateLabel(Mark, View);
}

// Names the first thing still missing, in the order timber, grade, depth, width, so the user is
// led through the choices one by one. When complete it reads depth, width, grade, timber: depth 45
// and width 90 begin it with "45x90 ".
void SetRibbonPlateLabel(const TDesignData& Mark, DesignMainView& View)
{
    const TDesignRecord R = Mark.GetDesignDataRecord();
    if (!R.AddRibbonPlate)
        View.RibbonPlateLabel.clear();
    else if (R.RibbonPlateTimber.isEmpty())
        View.RibbonPlateLabel = QStringLiteral("No timber selected");
    else if (R.RibbonPlateGrade.isEmpty())
        View.RibbonPlateLabel = QStringLiteral("No grade selected");
    else if (R.RibbonPlateDepth == 0)
        View.RibbonPlateLabel = QStringLiteral("No depth selected");
    else if (R.RibbonPlateWidth == 0)
        View.RibbonPlateLabel = QStringLiteral("No width selected");
    else
        View.RibbonPlateLabel = QString::number(R.RibbonPlateDepth) + u'x' + QString::number(R.RibbonPlateWidth) + u' '
            + R.RibbonPlateGrade + u' ' + R.RibbonPlateTimber;
}

// Turns a picture field's name into a span number, with 0 for fields that are not spans. "SPN" and
// "SPAN" alone mean span 1. The short form goes up to 5 and the long form up to 9, so "SPAN6"
// gives 6 but "SPN6" gives 0.
int PictureSpanNumber(const QString& FieldName)
{
    const QString upper = FieldName.toUpper();
    if (upper == QLatin1String("SPN") || upper == QLatin1String("SPAN"))
        return 1;
    if (upper.size() == 4 && upper.startsWith(QLatin1String("SPN")) && upper.at(3) >= u'1' && upper.at(3) <= u'5')
        return upper.at(3).digitValue();
    if (upper.size() == 5 && upper.startsWith(QLatin1String("SPAN")) && upper.at(4) >= u'1' && upper.at(4) <= u'9')
        return upper.at(4).digitValue();
    return 0;
}

// Replaces span N in the span string, where a negative first word is a left overhang and is not
// counted. In "-600 3000 2400" span 1 is the second word, so a value of 2700 gives "-600 2700
// 2400"; in "3000 2400 1800" span 2 is the second word as well.
QString ReplaceSpan(const QString& Spans, int N, int Value)
{
    using KelvraCompString::ExtractWords;
    const int words = KelvraCompString::WordCnt(Spans);
    // ExtractWords wants a start and a count, and this turns first and last word into that. A
    // reversed range, as when the last span is replaced, gives an empty string.
    const auto range = [&](int from, int to) {
        return to < from ? QString() : ExtractWords(from, to - from + 1, Spans).trimmed();
    };
    QStringList parts;
    const QString first = ExtractWords(1, 1, Spans).trimmed();
    if (KelvraCompString::Str_to_Real(first) < 0) {
        parts << range(1, N) << QString::number(Value) << range(N + 2, words);
    } else if (N == 1) {
        parts << QString::number(Value) << range(2, words);
    } else {
        parts << range(1, N - 1) << QString::number(Value) << range(N + 1, words);
    }
    // Empty middle parts are dropped so that no double blanks arise, but an empty last part stays.
    // Replacing the last span of "3000 2400" by 2700 therefore ends in a blank: "3000 2700 ". Code
    // that splits with SkipEmptyParts does not notice it.
    QStringList kept;
    for (int p = 0; p < parts.size(); ++p)
        if (!parts.at(p).isEmpty() || p == parts.size() - 1)
            kept << parts.at(p);
    return kept.join(u' ');
}

// Overhangs are stored as negative numbers but add to the length, so "-600 3000" gives 3600. With
// a pitch the sum is taken as the horizontal length and divided by the cosine: at 60 degrees the
// 3600 become 7200.
int MemberLengthOf(const QString& Spans, double Pitch)
{
    double total = 0;
    for (const QString& word : Spans.split(u' ', Qt::SkipEmptyParts))
        total += std::abs(KelvraCompString::Str_to_Real(word));
    if (Pitch != 0)
        return static_cast<int>(std::lround(total / std::cos(Pitch * M_PI / 180.0)));
    return static_cast<int>(std::lround(total));
}

// Stores one value typed in the picture, the field's name deciding where it goes: spacing, span,
// overhang, pitch or one of the model's variables. The mark is flagged and calculated just when
// something changed, and the result tells the caller so.
bool ApplyPictureInputValue(const QString& FieldName, TDesignData& Mark, const QString& SystemPath,
                            const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                            TKelvracompData& Model, double Value, DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    const QString name = FieldName.toUpper();
    // Spacing, spans and overhangs are stored as whole numbers. Pitch and the model's variables
    // take Value itself and keep their decimals.
    const int whole = static_cast<int>(std::lround(Value));
    bool changed = false;
    const QString spans = Mark.GetSpanString();
    const QStringList words = spans.split(u' ', Qt::SkipEmptyParts);
    QString newSpans = spans;
    if (name == QLatin1String("SPC")) {
        if (Mark.GetSpacing() != Value) {
            Mark.PutSpacing(whole);
            changed = true;
        }
    } else if (const int span = PictureSpanNumber(name); span > 0) {
        // A typed span ends the sample state, and this must come before the length check, which
        // does nothing while sample spans are shown.
        View.SampleSpans = false;
        newSpans = ReplaceSpan(spans, span, whole);
        checkOrderLength(mct, SystemPath, newSpans, Mark.GetPitch(), View);
        changed = newSpans != spans;
    } else if (name == QLatin1String("OHL")) {
        View.SampleSpans = false;
        // The left overhang is the first word and is stored as negative: 600 turns "-500 3000"
        // into "-600 3000".
        newSpans = QStringLiteral("-") + QString::number(whole) + u' ' + words.mid(1).join(u' ');
        changed = newSpans != spans;
    } else if (name == QLatin1String("OHR")) {
        View.SampleSpans = false;
        // The right overhang is the last word: 600 turns "3000 -500" into "3000 -600". The bound
        // at 0 keeps the count from going negative when there are no words.
        newSpans = words.mid(0, std::max<qsizetype>(0, words.size() - 1)).join(u' ') + QStringLiteral(" -")
            + QString::number(whole);
        changed = newSpans != spans;
    } else if (name == QLatin1String("PITCH")) {
        if (Mark.GetPitch() != Value) {
            Mark.PutPitch(Value);
            changed = true;
        }
    } else {
        // Here the value belongs to a variable of the model. The slot whose variable has the
        // field's name is also the slot of the value in the mark, and the search ends at the first
        // match.
        for (int i = 1; i <= 18; ++i)
            if (sameName(LoadVariables::variableName(Model.GetVariableArrayCode(i)), FieldName)) {
                if (Mark.GetDimensionValues(i) != Value) {
                    Mark.PutDimensionValues(i, Value);
                    changed = true;
                }
                break;
            }
    }
    if (newSpans != spans)
        Mark.PutSpanString(newSpans);
    if (changed) {
        Mark.PutDataChanged(true);
        DesignCurrentMark(SystemPath, Mark, Model, SystemData, ClientData, View);
    }
    return changed;
}

// Lets the user work out roof load widths in a dialog and applies the results as if they had been
// typed in the picture. Result e belongs to entry e of the list, so the loop stops at the shorter
// of the two. A changed value calculates the mark each time.
void ApplyRoofLoadWidths(TDesignData& Mark, const QStringList& RoofLoadWidthList, const QString& SystemPath,
                         const TLumoraSystemData& SystemData, const TLumoraClientdata& ClientData,
                         TKelvracompData& Model, DesignMainView& View)
{
    QStringList results;
    if (!DesignProgramDialogServices::current().ShowRLWCalculateDlg(Mark, RoofLoadWidthList, results))
        return;
    for (int e = 0; e < RoofLoadWidthList.size() && e < results.size(); ++e) {
        bool whole = false;
        const int value = results.at(e).trimmed().toInt(&whole);
        // An empty, non-numeric or zero result means that no width was worked out for this entry,
        // and the field keeps its value.
        if (!whole || value == 0)
            continue;
        bool isIndex = false;
        const int item = KelvraCompString::ExtractWords(1, 1, RoofLoadWidthList.at(e)).trimmed().toInt(&isIndex);
        QList<PictureItemState>& picture = View.Current().Picture;
        // The index was written when the picture was set up, so it is checked against the present
        // picture before it is used.
        if (!isIndex || item < 0 || item >= picture.size())
            continue;
        picture[item].Value = value;
        ApplyPictureInputValue(picture.at(item).varName, Mark, SystemPath, SystemData, ClientData, Model, value, View);
    }
}

} // namespace DesignMainFunctionUnit

namespace DesignMainFunctionUnit {

// Reports the dialog as not available and answers as if it had been cancelled. AddNewMark and
// ChangeMarkModel then return before they touch the mark.
bool DesignMainView::ShowLoadMasterMarkDlg2(const QString&, const ModelListsState&, QString&, QString&, bool, bool&)
{
    newkelvrawerr::KELVRAShowMessage(
        DesignProgramDialogServices::NotAvailableMessage(QStringLiteral("ShowLoadMasterMarkDlg2")));
    return false;
}

// Answers as a cancelled dialog, so SetAvailableTimbers leaves the list and the selection as they
// are.
bool DesignMainView::ShowUserDefinedTimberListDlg(const QString&, const TLumoraSystemData&, const TLumoraClientdata&,
                                                  const TNewLumoraTimberSize&)
{
    newkelvrawerr::KELVRAShowMessage(
        DesignProgramDialogServices::NotAvailableMessage(QStringLiteral("ShowUserDefinedTimberListDlg")));
    return false;
}

void SetAvailableTimbers(const QString& SystemPath, const TLumoraSystemData& SystemData,
                         TNewLumoraTimberSize& TimberSizes, TimberSender Sender, const TLumoraClientdata& ClientData,
                         TDesignData& Mark, TKelvracompData& Model, DesignMainView& View)
{
    if (!View.ShowUserDefinedTimberListDlg(SystemPath, SystemData, ClientData, TimberSizes))
        return;
    // The shown timber is remembered because the list is rebuilt after the dialog. It is selected
    // again if still listed, else the first entry is taken; value(0) gives an empty string for an
    // empty list, where first() would not be allowed.
    const QString shown = View.VanrSelectTimber.text;
    QStringList& timbers = View.VanrSelectTimber.items;
    timbers.clear();
    TimberSizes.GetTimbers(ClientData.GetMaterialCodeType(), timbers, true, true, SystemPath,
                           SystemData.GetDataBaseSystemPath(SystemPath, false),
                           SystemData.GetDataBaseSystemPath(SystemPath, true), ClientData.GetState(false));
    View.VanrSelectTimber.text = timbers.contains(shown) ? shown : timbers.value(0);
    TimberSelectionChanged(Sender, Mark, Model, SystemPath, TimberSizes, SystemData, ClientData, View);
}

void DesignMainView::SetDefaultLoads(TKelvracompData&, TDesignData&, const TTakeoffData&)
{
    newkelvrawerr::KELVRAShowMessage(DesignProgramDialogServices::NotAvailableMessage(QStringLiteral("SetDefaultLoads")));
}

namespace {

// Steps 3 to 8 of a new mark or a new model of the current one.
bool takeModel(TDesignData& Mark, TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
               QStringList& RoofLoadWidthList, const QString& SystemPath, const TLumoraClientdata& ClientData,
               TKelvraCompCalcData& CalcData, TNewLumoraTimberSize& TimberSizes, TKelvracompData& Model,
               const QStringList& TakeoffMarks, const QString& Name, const QString& MasterMark, bool EndsSupported,
               DesignMainView& View)
{
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    // Name, model and bracket choice are put in through one record copy before the model is
    // loaded, since the load is given this mark.
    TDesignRecord R = Mark.GetDesignDataRecord();
    R.Mark = Name;
    R.MasterMark = MasterMark;
    R.EndsSupportedByBrackets = EndsSupported;
    Mark.PutDesignDataRecord(R);
    // no spans yet: the model's sample spans come in
    const bool sample = R.SpanString.trimmed().isEmpty();
    // Whether the spans are samples was noted just above and must be read before this call, which
    // is given the mark and can fill in the model's spans.
    if (!DesignCalc::LoadMasterMark(mct, SystemPath, MasterMark, Model, true, Mark)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The model ") + MasterMark
                                         + QStringLiteral(" is not in the model library."));
        return false;
    }
    // the bearing edits are bounded by this model's minimum bearings, not by
    // those of the mark shown before
    DesignCalc::TakeModelBearings(Model, Mark);
    // Holds back the order-length warning until the user types a span or overhang of their own.
    View.SampleSpans = sample;
    View.LastOrderLengthWarning.clear();
    View.SetDefaultLoads(Model, Mark, TakeoffData);
    TakeoffData.Save(SystemData.GetLastFilePath() + SystemData.GetLastFileName(), SystemPath, false);
    bool fromTakeoff = false;
    for (const QString& name : TakeoffMarks)
        fromTakeoff = fromTakeoff || sameName(name, Name);
    // Must be stored before ShowCurrentMark, which reads it from the record to lock or release the
    // inputs.
    Mark.PutMarkFromTakeoff(fromTakeoff);
    // A new mark or a new model is unsaved data. ShowCurrentMark keeps this flag, as it puts back
    // after its calculation the state it found.
    Mark.PutDataChanged(true);
    const bool shown = ShowCurrentMark(true, Mark, ClientData, RoofLoadWidthList, SystemPath, CalcData, Model,
                                       TimberSizes, SystemData, View);
    View.FocusPicture();
    return shown;
}

} // namespace

// Adds a mark for a model the user chooses. Nothing is changed when the dialog is cancelled. The
// record is emptied before takeModel fills it, so spans, holes and loads of the mark shown before
// do not carry over to the new one.
bool AddNewMark(TDesignData& Mark, TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
                QStringList& RoofLoadWidthList, const ModelListsState& ModelLists, const QString& SystemPath,
                const TLumoraClientdata& ClientData, TKelvraCompCalcData& CalcData, TNewLumoraTimberSize& TimberSizes,
                TKelvracompData& Model, const QStringList& TakeoffMarks, DesignMainView& View)
{
    QString master, prefix;
    bool endsSupported = false;
    if (!View.ShowLoadMasterMarkDlg2(SystemPath, ModelLists, master, prefix, true, endsSupported))
        return false;
    // a fresh record
    Mark.LoadMark(ClientData.GetMaterialCodeType(), SystemData.GetLastFilePath(), SystemData.GetLastFileName(),
                  SystemPath, QString(), false);
    Mark.InitDesignRecord();
    const QString name = GetNextFreeMarkName(prefix, SystemData, Mark);
    return takeModel(Mark, TakeoffData, SystemData, RoofLoadWidthList, SystemPath, ClientData, CalcData, TimberSizes,
                     Model, TakeoffMarks, name, master, endsSupported, View);
}

// Gives the current mark another model. The dialog starts from the present model and bracket
// choice. Choosing the same model again keeps the spans and holes, and takeModel then does not
// treat the spans as samples.
bool ChangeMarkModel(TDesignData& Mark, TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
                     QStringList& RoofLoadWidthList, const ModelListsState& ModelLists, const QString& SystemPath,
                     const TLumoraClientdata& ClientData, TKelvraCompCalcData& CalcData,
                     TNewLumoraTimberSize& TimberSizes, TKelvracompData& Model, const QStringList& TakeoffMarks,
                     DesignMainView& View)
{
    const QString before = Mark.GetMasterMark();
    QString master = before, prefix;
    bool endsSupported = Mark.GetDesignDataRecord().EndsSupportedByBrackets;
    if (!View.ShowLoadMasterMarkDlg2(SystemPath, ModelLists, master, prefix, false, endsSupported))
        return false;
    const QString typed = View.Current().MarkEdit;
    // The name in the edit is kept if a mark of that name exists in the job file; otherwise the
    // next free name for the chosen prefix is used.
    const QString name =
        !typed.isEmpty() && Mark.CheckMarkExists(SystemData.GetLastFilePath(), SystemData.GetLastFileName(), typed, false)
        ? typed
        : GetNextFreeMarkName(prefix, SystemData, Mark);
    if (master != before) {
        // what the warning said is reset: the model's spans come in again
        TDesignRecord R = Mark.GetDesignDataRecord();
        // The emptied span string makes takeModel bring in the new model's sample spans. Holes,
        // reactions and load case texts go with it, since they were entered for the former model.
        R.SpanString.clear();
        R.RoundHole.clear();
        R.SquareHole.clear();
        R.OvalHole.clear();
        R.MarkToApplyString.clear();
        R.AdditionalReactStr.clear();
        R.AdditionalAxialStr.clear();
        R.AddStrengthLCFactStr.clear();
        R.AddLCHeadingStr.clear();
        Mark.PutDesignDataRecord(R);
    }
    return takeModel(Mark, TakeoffData, SystemData, RoofLoadWidthList, SystemPath, ClientData, CalcData, TimberSizes,
                     Model, TakeoffMarks, name, master, endsSupported, View);
}

} // namespace DesignMainFunctionUnit
