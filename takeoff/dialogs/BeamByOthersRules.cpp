/*
 * Holds the checks on a beam's length, mark and description, and the chain that narrows the timber
 * lists. In the chain each choice refilters the ones below it: TimberChange picks the panel and
 * grades, TreatmentClick settles the treatment class, GradeChange filters the widths and
 * WidthChange the depths. The functions share the state of the selection boxes, so they must run
 * in that order, each reading the text the one before has settled. A manufactured timber leaves
 * the chain early, with a list of codes instead.
 */
#include "takeoff/dialogs/BeamByOthersRules.h"

#include "core/text/KelvraCompString.h"
#include "core/text/TDateTime.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeOffLookups.h"

#include <cmath>

namespace BeamByOthersRules {

int BeamLength(const QString& SpanText)
{
    int total = 0;
    for (const QString& w : SpanText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        total += std::abs(KelvraCompString::Str_to_Int(w));
    return total;
}

bool LongBeam(int Length)
{
    return Length >= LongBeamLength;
}

int TotalLength(MaterialCodeTypeSet mct, TTakeoffData& Job, int LineMark, int Floor, const QString& SystemPath)
{
    TTakeoffElementData& elements = Job.GetTakeoffElementData();
    // The span is read from the beam the cursor stands on, so the cursor must be set first.
    if (!elements.SetFloorBeam(LineMark, Floor))
        return 0;
    int minimumBearing = 0;
    return BeamLength(elements.GetFloorBeamSpan(mct, Floor, SystemPath, &Job, true, false, minimumBearing, nullptr));
}

int RenumberTarget(const QStringList& LineMarks)
{
    // Starting from NoLineMark makes it the answer when no mark parses. "12", "A3" and " 7 " give
    // 7, because text that is not a whole number is passed over.
    int smallest = NoLineMark;
    for (const QString& m : LineMarks) {
        bool ok = false;
        const int n = m.trimmed().toInt(&ok);
        if (ok && n < smallest)
            smallest = n;
    }
    return smallest;
}

QString NormaliseMark(const QString& Typed)
{
    QString mark = Typed.toUpper();
    mark.remove(QLatin1Char(' '));
    return mark;
}

QString TakenMessage(const TTakeoffData& Job, const QString& Mark, const QString& OwnMark, const QString& FPath,
                     const QString& FName, bool ReadDesignFile)
{
    // The member's own mark is let through before the lookup, which would otherwise find the
    // member itself. The comparison is exact, so both marks need the same normalised form.
    if (Mark.isEmpty() || Mark == OwnMark)
        return {};
    if (!Job.TakeOffMarkExists(Mark, FPath, FName, ReadDesignFile, nullptr))
        return {};
    return QStringLiteral("The mark ") + Mark + QStringLiteral(" already exists.");
}

// With the item "Steel beam", the text "st" and the caret at 2, the result is "Steel beam" with
// the caret at 2 and 8 characters selected, so further typing replaces the completed part. Without
// a match the text up to the caret is returned.
Completion CompleteDescription(const QStringList& Items, const QString& Text, int Caret)
{
    Caret = std::clamp<int>(Caret, 0, static_cast<int>(Text.size()));
    if (Text.isEmpty())
        return {Text, 0, 0};
    const QString typed = Text.left(Caret);
    for (const QString& item : Items) {
        if (!typed.isEmpty() && item.startsWith(typed, Qt::CaseInsensitive))
            return {item, Caret, static_cast<int>(item.size()) - Caret};
    }
    return {typed, Caret, 0};
}

namespace {

void reselect(TakeoffUtilities::TimberSelection& Box, const QString& Previous)
{
    // value(0) gives an empty text when the list is empty, so a choice that is no longer offered
    // cannot stay shown.
    Box.text = Box.items.contains(Previous) ? Previous : Box.items.value(0);
}

} // namespace

void TimberChain::FillTreatments()
{
    TakeoffUtilities::SetTreatementDisplay(Mct, SystemPath, VanrSelectTimber.text, VanrGradeEdit.text,
                                           LOSPTreatedEdit, TreatmentclassSelect, State);
    // an untreated member has no class
    TreatmentclassSelect.enabled = LOSPTreatedEdit.checked;
    if (!LOSPTreatedEdit.checked)
        TreatmentclassSelect.text.clear();
}

int TimberChain::TreatmentClass() const
{
    return TakeoffUtilities::GetSelectedTreateMentNumber(TreatmentclassSelect);
}

bool TimberChain::TooLongForStock(int Length, bool UseMaximumStockLengths, int OverrideMaximumStockLength) const
{
    // Without a timber there is nothing to look up, so no warning is raised.
    if (VanrSelectTimber.text.isEmpty())
        return false;
    return TakeOffLookups::CheckTimberOrderLength(
        Mct, SystemPath, VanrSelectTimber.text, VanrGradeEdit.text, Length,
        KelvraCompString::Str_to_Int(VanrDepthEdit.text), KelvraCompString::Str_to_Int(VanrWidthEdit.text), true,
        LOSPTreatedEdit.checked, LOSPTreatedEdit.checked ? TreatmentClass() : 0, !UseMaximumStockLengths,
        OverrideMaximumStockLength);
}

void TimberChain::TimberChange()
{
    using namespace KelvraCompTimber;
    // Both panels are hidden first, so an empty timber shows neither. GradeChange and WidthChange
    // test VanrLVLPanel and do nothing while it is hidden.
    VanrIBeamPanel.visible = false;
    VanrLVLPanel.visible = false;
    const QString timber = VanrSelectTimber.text;
    if (timber.isEmpty())
        return;
    if (GetTimberManufactured(Mct, SystemPath, timber)) {
        VanrIBeamPanel.visible = true;
        GetTimberIBeamSizeList(Mct, SystemPath, timber, VanrIBeamCodeEdit.items);
        // Codes without an available size in the client's state are removed. The class is passed
        // as 0 when the timber is untreated.
        VanrIBeamCodeEdit.items.removeIf([&](const QString& code) {
            return !TakeoffUtilities::StateAvaliable(KelvraComp_LumoraTimberSize::GetSizeAvaliable(
                                         Mct, SystemPath, timber, code, code, LOSPTreatedEdit.checked,
                                         LOSPTreatedEdit.checked ? TreatmentClass() : 0),
                                     State);
        });
        VanrIBeamCodeEdit.text = VanrIBeamCodeEdit.items.value(0);
        FillTreatments();
        return;
    }
    VanrLVLPanel.visible = true;
    FinishGradePanel.visible = GetIsTimberAGlueLam(Mct, SystemPath, timber);
    GetTimberGradeList(Mct, SystemPath, timber, VanrGradeEdit.items);
    VanrGradeEdit.items.removeIf([&](const QString& grade) {
        if (!TakeoffUtilities::StateAvaliable(KelvraComp_LumoraTimberSize::GetTimberAvaliable(Mct, SystemPath, timber, grade), State))
            return true;
        const QDate from =
            DateTimeValue::toDate(KelvraComp_LumoraTimberSize::GetTimberAvaliableFrom(Mct, SystemPath, timber, grade));
        // A grade dated after Today is removed; one without a valid date counts as already
        // available.
        return from.isValid() && from > Today;
    });
    const QString grade = GetDefaultTimberGrade(Mct, SystemPath, timber);
    // The grade is left blank when the default was filtered out, rather than moving to another
    // one.
    VanrGradeEdit.text = VanrGradeEdit.items.contains(grade) ? grade : QString();
    // The treatment boxes must be filled before TreatmentClick, which takes the first class from
    // them and then filters the sizes by it.
    FillTreatments();
    TreatmentClick();
}

bool TimberChain::sizeAvailable(const QString& Depth, const QString& Width) const
{
    // The size is looked up as depth by width, such as "240x45".
    const QString size = Depth + QLatin1Char('x') + Width;
    const bool treated = LOSPTreatedEdit.checked;
    return TakeoffUtilities::StateAvaliable(KelvraComp_LumoraTimberSize::GetSizeAvaliable(Mct, SystemPath, VanrSelectTimber.text,
                                                                          VanrGradeEdit.text, size, treated,
                                                                          treated ? TreatmentClass() : 0),
                            State);
}

void TimberChain::GradeChange()
{
    if (!VanrLVLPanel.visible)
        return;
    const QString previous = VanrWidthEdit.text;
    QStringList depths;
    KelvraCompTimber::GetTimberDepthList(Mct, SystemPath, VanrSelectTimber.text, depths);
    KelvraCompTimber::GetTimberWidthList(Mct, SystemPath, VanrSelectTimber.text, VanrWidthEdit.items);
    VanrWidthEdit.items.removeIf([&](const QString& width) {
        // A width stays if at least one depth is available with it, so each width offered leads to
        // a depth list that is not empty.
        return std::none_of(depths.cbegin(), depths.cend(),
                            [&](const QString& depth) { return sizeAvailable(depth, width); });
    });
    reselect(VanrWidthEdit, previous);
    // The depths are filtered against the width shown, so the width has to be reselected first.
    WidthChange();
    FillTreatments();
}

void TimberChain::WidthChange()
{
    if (!VanrLVLPanel.visible)
        return;
    const QString previous = VanrDepthEdit.text;
    KelvraCompTimber::GetTimberDepthList(Mct, SystemPath, VanrSelectTimber.text, VanrDepthEdit.items);
    VanrDepthEdit.items.removeIf([&](const QString& depth) { return !sizeAvailable(depth, VanrWidthEdit.text); });
    reselect(VanrDepthEdit, previous);
}

void TimberChain::TreatmentClick()
{
    TreatmentclassSelect.enabled = LOSPTreatedEdit.checked;
    // A class already chosen is kept, and the first one is filled in only when the box is blank.
    // Clearing it for untreated timber keeps an old class from showing.
    if (TreatmentclassSelect.enabled && TreatmentclassSelect.text.isEmpty())
        TreatmentclassSelect.text = TreatmentclassSelect.items.value(0);
    else if (!TreatmentclassSelect.enabled)
        TreatmentclassSelect.text.clear();
    GradeChange();
}

} // namespace BeamByOthersRules
