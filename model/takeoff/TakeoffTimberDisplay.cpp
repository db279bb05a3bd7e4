// The timber selection controls of the element dialogs: the size lists of
// solid timber and of manufactured products, filled from the timber-size
// database and the user's timber list for the client's state.
#include "model/takeoff/TakeoffUtilities.h"

#include "core/text/KelvraCompString.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"

#include <QDate>

#include <algorithm>

namespace TakeoffUtilities {

namespace {

// Keeps the low seven bits, so 0x83 becomes 0x03. Masking twice changes nothing, which lets
// SetDepthList take a state that its caller has already masked.
TState clientState(int State)
{
    return static_cast<TState>(State & 0x7F);
}

int clientState(const TLumoraClientdata& ClientData)
{
    return static_cast<int>(ClientData.GetState(false)) & 0x7F;
}

// The size values of one source of a member's timber; empty texts and a
// count of 0 stand for "not given".
struct SizeValues {
    // The order of these members matters: elementValues and defaultValues fill the struct by
    // position. Swapping two of the texts would still compile but would put, say, depths into
    // widths.
    QString Grade;
    QString Depth;
    QString Width;
    QString FinishGrade;
    int NumberOf = 0;
};

// Zero and negative sizes become an empty text, which firstText reads as "not given" and passes
// over for the next source.
QString numberText(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

// A null DesignData leaves all values empty, so the element or the default record answers instead.
SizeValues designValues(TDesignData* DesignData)
{
    SizeValues v;
    if (!DesignData)
        return v;
    v.Grade = DesignData->GetGrade();
    v.Depth = numberText(DesignData->GetDepth());
    v.Width = numberText(DesignData->GetWidth());
    v.FinishGrade = DesignData->GetGlueLamFinishGrade();
    v.NumberOf = DesignData->GetNumberOf();
    return v;
}

// The job's current record of the element kind.
SizeValues elementValues(const TTakeoffData* TakeoffData, int CurrFloor, int ElementKind)
{
    SizeValues v;
    if (!TakeoffData)
        return v;
    switch (ElementKind) {
    case tdkSubFloorBearer:
        // The bearer record is used only when the floor has a sub-floor plan. The other kinds read
        // the job's current record whatever CurrFloor is.
        if (TakeoffData->GetSubFloorPlan(CurrFloor)) {
            if (const TInternalBearerRecord* p = TakeoffData->GetSubFloorData().GetInternalBearerRecordPtr())
                v = {p->Grade_, p->Depth, p->Width, p->GlueLamFinishGrade, p->NumberOf};
        }
        break;
    case tdkJoistArea:
        if (const TJoistData* p = TakeoffData->GetJoistData().GetJoistDataPtr())
            v = {p->Grade, p->Depth, p->Width, p->GlueLamFinishGrade, p->NumberOf};
        break;
    case tdkFloorBeam:
        if (const TElemenData* p = TakeoffData->GetElementData().GetFloorBeamPtr())
            v = {p->Grade, p->Depth, p->Width, p->GlueLamFinishGrade, p->NumberOf_};
        break;
    case tdkLintel:
        if (const TElemenData* p = TakeoffData->GetElementData().GetLintelsPtr())
            v = {p->Grade, p->Depth, p->Width, p->GlueLamFinishGrade, p->NumberOf_};
        break;
    default:
        break;
    }
    return v;
}

SizeValues defaultValues(const TTimberPropertiesRecord* DefaultValues)
{
    SizeValues v;
    if (DefaultValues)
        v = {DefaultValues->Grade, DefaultValues->Depth, DefaultValues->Width, DefaultValues->GlueLamFinishGrade,
             DefaultValues->NumberOf};
    return v;
}

// The first source, in the order design data, element, default record,
// that gives the value.
QString firstText(const SizeValues (&sources)[3], QString SizeValues::*field)
{
    // The member pointer picks the value to compare, and each value is searched on its own. With a
    // grade but depth 0 in the design data and depth "240" in the element, the grade comes from
    // the first and "240" from the second.
    for (const SizeValues& s : sources)
        if (!(s.*field).isEmpty())
            return s.*field;
    return QString();
}

int firstNumberOf(const SizeValues (&sources)[3])
{
    // A count of 0 or less is passed over, and 0 comes back when no source has one; setNumberOf
    // then shows 1.
    for (const SizeValues& s : sources)
        if (s.NumberOf > 0)
            return s.NumberOf;
    return 0;
}

void setNumberOf(TimberSelection* SpinEdit, int NumberOf)
{
    if (!SpinEdit)
        return;
    SpinEdit->maxValue = 6;
    // Uses the limit set just above, so 0 is shown as 1 and 9 as 6.
    SpinEdit->value = std::clamp(NumberOf, 1, SpinEdit->maxValue);
}

// The text when the list holds it, else the first entry (none for an
// empty list).
void selectOrFirst(TimberSelection& Box, const QString& Text)
{
    Box.text = Box.items.contains(Text) ? Text : Box.items.value(0);
}

} // namespace

// Refills the width list and then the depth list for the timber and grade now chosen. The order
// matters because the depths are looked up for the width that is selected, which may change when
// the old one is no longer listed.
void SetDepthList(MaterialCodeTypeSet mct, bool KeepDepth, const TimberSelection& TimberBox,
                  const TimberSelection& GradeBox, TimberSelection& WidthBox, TimberSelection& DepthBox,
                  const TNewLumoraTimberSize& TimberSizes, const QString& SystemPath,
                  const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, int State,
                  bool ApplyTreatment, int TreatmentClass)
{
    const QString timber = TimberBox.text;
    const QString grade = GradeBox.text;
    const QString depth = DepthBox.text;
    const QString width = WidthBox.text;
    const TState state = clientState(State);

    TimberSizes.GetWidths(mct, timber, grade, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                          WidthBox.items, true, state, ApplyTreatment, TreatmentClass);
    selectOrFirst(WidthBox, width);

    // Reads WidthBox.text after selectOrFirst, not the width saved at the top, so the depths
    // belong to the width on show.
    TimberSizes.GetDepths(mct, timber, grade, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                          KelvraCompString::Str_to_Int(WidthBox.text), DepthBox.items, true, state, ApplyTreatment,
                          TreatmentClass);
    // When the lookup by grade, width and state finds nothing, the timber's general depth list is
    // used, so the box is not left empty if that list has entries.
    if (DepthBox.items.isEmpty())
        KelvraCompTimber::GetTimberDepthList(mct, SystemPath, timber, DepthBox.items);
    // With KeepDepth the old depth stays if it is still listed. Without it the first depth is
    // taken even when the old one is in the list.
    if (KeepDepth)
        selectOrFirst(DepthBox, depth);
    else
        DepthBox.text = DepthBox.items.value(0);
}

// Lists the sizes of a manufactured product that are available for the client's state and the
// chosen treatment. The sizes are collected in a local list first, and those that pass the test go
// into the box.
void SetIBeamSizeList(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& DataBaseSystemPath,
                      const QString& OrigionalDataBaseSystemPath, const TimberSelection& TimberBox,
                      TimberSelection& SizeBox, const TimberSelection& TreatmentBox,
                      const TimberSelection* LOSPCheckBox, const TLumoraClientdata& ClientData)
{
    using namespace KelvraComp_LumoraTimberSize;
    const QString timber = TimberBox.text;
    const QString previous = SizeBox.text;
    const int state = clientState(ClientData);
    const int treatment = GetSelectedTreateMentNumber(TreatmentBox);
    // A dialog without the check box counts as untreated.
    const bool losp = LOSPCheckBox && LOSPCheckBox->checked;
    QStringList sizes;
    GetLumoraUserTimberGrades(mct, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, timber, &sizes,
                              nullptr, true);
    SizeBox.items.clear();
    // a product's size is its grade as well
    for (const QString& size : std::as_const(sizes))
        if (StateAvaliable(GetSizeAvaliable(mct, SystemPath, timber, size, size, losp, treatment), state))
            SizeBox.items.append(size);
    // A size that has dropped out leaves the box blank instead of moving to the first entry, so no
    // other product size is chosen silently.
    SizeBox.text = SizeBox.items.contains(previous) ? previous : QString();
}

// Sets up all timber controls of a dialog for the timber in TimberBox. Each panel's boxes are
// filled from general to specific, grade before width before depth, since each lookup needs the
// choice before it. Treatment and structural category follow for both kinds of timber, as the
// treatment display needs the final grade. Pointer parameters may be null for controls a dialog
// lacks, and those parts are skipped.
void VanrSetTimberDisplay(MaterialCodeTypeSet mct, TimberSelection& TimberBox, TimberSelection* StructuralCategoryBox,
                          TimberSelection* TreatmentBox, TimberSelection* LOSPCheckBox,
                          const TTimberPropertiesRecord* DefaultValues, const TLumoraClientdata& ClientData,
                          const TTakeoffData* TakeoffData, const TNewLumoraTimberSize& TimberSizes,
                          TDesignData* DesignData, const QString& OrigionalDataBaseSystemPath,
                          const QString& DataBaseSystemPath, const QString& SystemPath, int CurrFloor,
                          int ElementKind, TimberSelection& FinishGradeC, TimberSelection& FinishGradeOther,
                          TimberSelection& FinishGradeA, TimberSelection* SolidNumberOf,
                          TimberSelection* ManufacturedNumberOf, TimberSelection* FinishGradePanel,
                          TimberSelection& SolidPanel, TimberSelection& ManufacturedPanel, TimberSelection& DepthBox,
                          TimberSelection& WidthBox, TimberSelection& GradeBox, TimberSelection& SizeBox)
{
    const QString timber = TimberBox.text;
    // With no timber chosen there is nothing to look up, so both panels are hidden, treatment is
    // switched off and the size lists are left as they are.
    if (timber.isEmpty()) {
        SolidPanel.visible = false;
        ManufacturedPanel.visible = false;
        if (LOSPCheckBox) {
            LOSPCheckBox->checked = false;
            LOSPCheckBox->enabled = false;
        }
        if (TreatmentBox)
            TreatmentBox->enabled = false;
        return;
    }
    CheckTimberPropertiesFileExists(mct, SystemPath);
    const int state = clientState(ClientData);
    // The position in this array is the precedence that firstText and firstNumberOf follow: design
    // data, then the element, then the defaults.
    const SizeValues sources[3] = {designValues(DesignData), elementValues(TakeoffData, CurrFloor, ElementKind),
                                   defaultValues(DefaultValues)};
    const int numberOf = firstNumberOf(sources);

    if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, timber)) {
        ManufacturedPanel.visible = true;
        SolidPanel.visible = false;
        // A manufactured product has no separate grade. Clearing the box also means that
        // SetTreatementDisplay below gets an empty grade and not one left from a solid timber.
        GradeBox.items.clear();
        GradeBox.text.clear();
        // SetIBeamSizeList takes the treatment box by reference, so an empty selection is passed
        // when the dialog has none.
        const TimberSelection noTreatment;
        SetIBeamSizeList(mct, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, TimberBox, SizeBox,
                         TreatmentBox ? *TreatmentBox : noTreatment, LOSPCheckBox, ClientData);
        setNumberOf(ManufacturedNumberOf, numberOf);
        // Replaces the choice made by SetIBeamSizeList with the stored size, held in Grade, even
        // when the filtered list lacks it. With no stored size the box ends up blank.
        SizeBox.text = firstText(sources, &SizeValues::Grade);
    } else {
        SolidPanel.visible = true;
        ManufacturedPanel.visible = false;
        // The panel's visibility set here decides further down whether the finish grade buttons
        // are filled.
        const bool glueLam = KelvraCompTimber::GetIsTimberAGlueLam(mct, SystemPath, timber);
        if (FinishGradePanel)
            FinishGradePanel->visible = glueLam;

        // grades of the client's state that may be sold today
        TimberSizes.GetGrades(mct, timber, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                              GradeBox.items, true, clientState(state));
        const QDate today = QDate::currentDate();
        // A grade goes only when its date is valid and later than today. One that starts today, or
        // has no valid date, stays in the list.
        GradeBox.items.removeIf([&](const QString& grade) {
            const QDate from = DateTimeValue::toDate(
                KelvraComp_LumoraTimberSize::GetTimberAvaliableFrom(mct, SystemPath, timber, grade));
            return from.isValid() && from > today;
        });
        // The stored grade wins if listed, then the timber's default, then "13" for names
        // containing "LVL", then the first entry. For an LVL timber listing "11" and "13", with no
        // stored grade and an unlisted default, "13" is chosen.
        const QString grade = firstText(sources, &SizeValues::Grade);
        const QString defaultGrade = TimberSizes.GetDefaultGrade(mct, SystemPath, timber);
        if (GradeBox.items.contains(grade))
            GradeBox.text = grade;
        else if (GradeBox.items.contains(defaultGrade))
            GradeBox.text = defaultGrade;
        else if (timber.contains(QLatin1String("LVL")) && GradeBox.items.contains(QLatin1String("13")))
            GradeBox.text = QStringLiteral("13");
        else
            GradeBox.text = GradeBox.items.value(0);

        // Treatment narrows the size lists only when the dialog has both controls and the box is
        // ticked.
        const bool applyTreatment = TreatmentBox && LOSPCheckBox && LOSPCheckBox->checked;
        const int treatmentClass = TreatmentBox ? GetSelectedTreateMentNumber(*TreatmentBox) : 0;
        TimberSizes.GetWidths(mct, timber, GradeBox.text, SystemPath, DataBaseSystemPath,
                              OrigionalDataBaseSystemPath, WidthBox.items, true, clientState(state), applyTreatment,
                              treatmentClass);
        // The width must be settled before SetDepthList, which reads it from the box, refills the
        // same list and keeps the width if it is there.
        selectOrFirst(WidthBox, firstText(sources, &SizeValues::Width));
        setNumberOf(SolidNumberOf, numberOf);
        const QString depth = firstText(sources, &SizeValues::Depth);
        // Put into the box first because SetDepthList, called with KeepDepth true, takes the depth
        // to keep from there.
        DepthBox.text = depth;
        SetDepthList(mct, true, TimberBox, GradeBox, WidthBox, DepthBox, TimberSizes, SystemPath, DataBaseSystemPath,
                     OrigionalDataBaseSystemPath, state, applyTreatment, treatmentClass);
        // SetDepthList replaces a depth that is not listed. With "245" stored and 240 and 300
        // listed, it selects "240", and this line brings "245" back so that the stored size is
        // shown. Without a stored depth its choice stands.
        if (!depth.isEmpty())
            DepthBox.text = depth;

        if (FinishGradePanel && FinishGradePanel->visible) {
            // With no finish grade stored, "C" is assumed. A text other than "A" or "C" ticks
            // FinishGradeOther, so exactly one of the three is checked.
            QString finish = firstText(sources, &SizeValues::FinishGrade);
            if (finish.isEmpty())
                finish = QStringLiteral("C");
            FinishGradeA.checked = finish == QLatin1String("A");
            FinishGradeC.checked = finish == QLatin1String("C");
            FinishGradeOther.checked = !FinishGradeA.checked && !FinishGradeC.checked;
        }
    }

    if (TreatmentBox && LOSPCheckBox) {
        // Must run before the stored values are applied, because the lines below go by the visible
        // and enabled state of the check box.
        SetTreatementDisplay(mct, SystemPath, timber, GradeBox.text, *LOSPCheckBox, *TreatmentBox, state);
        // a hidden box stays clear: the timber offers no treatment
        if (LOSPCheckBox->visible && LOSPCheckBox->enabled) {
            // Design data takes precedence over the defaults as a whole here, even when it says
            // untreated. With neither, the tick stays as it is.
            if (DesignData)
                LOSPCheckBox->checked = DesignData->GetLOSPTreated();
            else if (DefaultValues)
                LOSPCheckBox->checked = DefaultValues->LOSPTreaded;
        }
        // The class can be chosen only while the box is ticked; otherwise its text is cleared so
        // that no old class remains on show.
        TreatmentBox->enabled = LOSPCheckBox->checked;
        if (TreatmentBox->enabled) {
            // The same precedence as for the tick. With neither record, the box's present
            // selection is read and set again.
            const int stored = DesignData      ? DesignData->GetTreatmentclass()
                               : DefaultValues ? DefaultValues->TreatmentClass
                                               : GetSelectedTreateMentNumber(*TreatmentBox);
            SetSelectedTreatement(*TreatmentBox, stored);
        } else
            TreatmentBox->text.clear();
    }

    if (StructuralCategoryBox) {
        // Category 0 is used when there is no record. If the list lacks the number, selectOrFirst
        // falls back to the first entry.
        const int category = DesignData      ? DesignData->GetStructuralCategory()
                             : DefaultValues ? DefaultValues->StructuralCategory
                                             : 0;
        selectOrFirst(*StructuralCategoryBox, QString::number(category));
    }
}

} // namespace TakeoffUtilities
