/*
 * The choice of a ribbon plate runs as a chain over control states: the timber gives the grades or
 * I-beam codes, the grade gives the widths, and the width gives the depths. Treatment feeds back
 * into these lists, so its handler refills them. The constructor copies the mark's values,
 * FormShow fills the timber list and starts the chain, and the handlers keep the remembered grade
 * and depth in step with what is shown. Only OkBtnClick writes to a mark.
 */
#include "design/dialogs/RibbonPlateRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"

#include <QDate>

using namespace TakeoffUtilities;

// ClientData and TimberSizes are kept by reference and must outlive this object. The mark is only
// read here, so later changes to it are not seen.
RibbonPlateRules::RibbonPlateRules(const TDesignData& Mark, const TLumoraClientdata& ClientData,
                                   const QString& SystemPath, const QString& DataBasePath,
                                   const QString& OrigionalDataBasePath, TNewLumoraTimberSize& TimberSizes)
    : m_client(ClientData)
    , m_systemPath(SystemPath)
    , m_dataBasePath(DataBasePath)
    , m_origionalDataBasePath(OrigionalDataBasePath)
    , m_sizes(TimberSizes)
{
    const TDesignRecord r = Mark.GetDesignDataRecord();
    m_markTimber = r.Timber;
    m_timber = r.RibbonPlateTimber;
    m_grade = r.RibbonPlateGrade;
    // Kept as text because it is looked up in the text items of the depth list.
    m_depth = QString::number(r.RibbonPlateDepth);
    // the plate lies on the mark's timber: its width, not the plate's
    m_width = r.Width;
    m_markTreated = r.RibbonPlateLOSPTreated;
    m_markTreatmentClass = r.RibbonPlateTreatmentclass;
    VanrIBeamPanel.visible = false;
    VanrSolidPanel.visible = false;
}

MaterialCodeTypeSet RibbonPlateRules::mct() const
{
    return m_client.GetMaterialCodeType();
}

int RibbonPlateRules::state() const
{
    // Only the low seven bits are kept as the state: 0x83 would give 3.
    return static_cast<int>(m_client.GetState(false)) & 0x7F;
}

QString RibbonPlateRules::NoMatchingWidth(const QString& Timber, int Width)
{
    return QStringLiteral("There are no widths for ") + Timber + QStringLiteral(" that math the top plate width of ")
        + QString::number(Width) + QStringLiteral("mm. Please select another timber.");
}

void RibbonPlateRules::FormShow()
{
    QStringList timbers;
    m_sizes.GetTimbers(mct(), timbers, true, true, m_systemPath, m_dataBasePath, m_origionalDataBasePath,
                       static_cast<TState>(state()));
    timbers.sort(Qt::CaseInsensitive);
    VanrSelectTimber.items = timbers;
    // The plate's own timber comes first, then the timber of the mark, then the first of the
    // sorted list. An empty list leaves the text empty and both panels hidden, because the return
    // below skips the click.
    if (timbers.contains(m_timber))
        VanrSelectTimber.text = m_timber;
    else if (timbers.contains(m_markTimber))
        VanrSelectTimber.text = m_markTimber;
    else
        VanrSelectTimber.text = timbers.value(0);
    m_timber = VanrSelectTimber.text;
    if (timbers.isEmpty())
        return;
    VanrSelectTimberClick();
    // The click has just run SetTreatementDisplay on this control, so its enabled state is read
    // only now. The mark's treatment is restored only if the control is enabled.
    if (LOSPTreatedEdit.enabled) {
        LOSPTreatedEdit.checked = m_markTreated;
        SetSelectedTreatement(TreatmentclassSelect, m_markTreatmentClass);
    }
}

void RibbonPlateRules::VanrSelectTimberClick()
{
    const QString timber = VanrSelectTimber.text;
    const bool ibeam = KelvraCompTimber::GetTimberManufactured(mct(), m_systemPath, timber);
    VanrIBeamPanel.visible = ibeam;
    VanrSolidPanel.visible = !ibeam;
    if (ibeam) {
        QStringList codes;
        KelvraCompTimber::GetTimberIBeamSizeList(mct(), m_systemPath, timber, codes);
        codes.sort(Qt::CaseInsensitive);
        VanrIBeamCodeEdit.items = codes;
        // m_grade serves both kinds of timber: it holds an I-beam code here and a grade in the
        // other branch. A value carried over from the other kind is normally not in the list and
        // gives way to the first entry.
        if (codes.contains(m_grade)) {
            VanrIBeamCodeEdit.text = m_grade;
        } else {
            VanrIBeamCodeEdit.text = codes.value(0);
            m_grade = VanrIBeamCodeEdit.text;
        }
    } else {
        QStringList grades;
        m_sizes.GetGrades(mct(), timber, m_systemPath, m_dataBasePath, m_origionalDataBasePath, grades, true,
                          static_cast<TState>(state()));
        const TDateTime today = DateTimeValue::fromDate(QDate::currentDate());
        QStringList available;
        // Grades whose date of availability lies after today are not offered.
        for (const QString& g : grades)
            if (KelvraComp_LumoraTimberSize::GetTimberAvaliableFrom(mct(), m_systemPath, timber, g) <= today)
                available.append(g);
        VanrGradeEdit.items = available;
        const QString fallback = m_sizes.GetDefaultGrade(mct(), m_systemPath, timber);
        // The remembered grade wins if it is still offered, then the timber's default, then "13"
        // for a timber with "LVL" in its name, then the first grade. With no grade at all the text
        // becomes empty.
        if (available.contains(m_grade))
            VanrGradeEdit.text = m_grade;
        else if (available.contains(fallback))
            VanrGradeEdit.text = fallback;
        else if (timber.contains(QLatin1String("LVL")) && available.contains(QLatin1String("13")))
            VanrGradeEdit.text = QStringLiteral("13");
        else
            VanrGradeEdit.text = available.value(0);
        // Must precede GetWidths, which is asked for the widths of this grade.
        m_grade = VanrGradeEdit.text;
        QStringList widths;
        m_sizes.GetWidths(mct(), timber, m_grade, m_systemPath, m_dataBasePath, m_origionalDataBasePath, widths, true,
                          static_cast<TState>(state()), LOSPTreatedEdit.checked,
                          GetSelectedTreateMentNumber(TreatmentclassSelect));
        const QString width = QString::number(m_width);
        // A timber without the mark's width stays selected, but the user is told and the width is
        // emptied. Only an exact match counts: a mark of 90 needs the entry "90".
        if (!widths.contains(width)) {
            newkelvrawerr::KELVRAShowMessage(NoMatchingWidth(timber, m_width));
            VanrWidthEdit.items.clear();
            VanrWidthEdit.text.clear();
        } else {
            VanrWidthEdit.items = QStringList{width};
            VanrWidthEdit.text = width;
        }
        VanrWidthEditClick();
    }
    // The treatment controls depend on the grade or code, so they are set after that choice is
    // final.
    SetTreatementDisplay(mct(), m_systemPath, timber, ibeam ? VanrIBeamCodeEdit.text : VanrGradeEdit.text,
                         LOSPTreatedEdit, TreatmentclassSelect, state());
    LOSPTreatedEditClick();
    TreatmentclassSelectClick();
}

// Leaves the width list with one entry or none, so no width but the mark's can be picked.
void RibbonPlateRules::reduceWidthsToMatch()
{
    const QString width = QString::number(m_width);
    if (VanrWidthEdit.items.contains(width)) {
        VanrWidthEdit.items = QStringList{width};
        VanrWidthEdit.text = width;
    } else {
        VanrWidthEdit.items.clear();
        VanrWidthEdit.text.clear();
    }
}

void RibbonPlateRules::VanrWidthEditClick()
{
    // the depths of the width to match: the width list is given it to
    // refill from, then reduced to it again
    VanrWidthEdit.text = QString::number(m_width);
    SetDepthList(mct(), true, VanrSelectTimber, VanrGradeEdit, VanrWidthEdit, VanrDepthEdit, m_sizes, m_systemPath,
                 m_dataBasePath, m_origionalDataBasePath, state(), LOSPTreatedEdit.checked,
                 GetSelectedTreateMentNumber(TreatmentclassSelect));
    reduceWidthsToMatch();
    // No width means no depths either. Otherwise the remembered depth is kept if offered, else the
    // first one is taken.
    if (VanrWidthEdit.items.isEmpty()) {
        VanrDepthEdit.items.clear();
        VanrDepthEdit.text.clear();
    } else if (VanrDepthEdit.items.contains(m_depth)) {
        VanrDepthEdit.text = m_depth;
    } else {
        VanrDepthEdit.text = VanrDepthEdit.items.value(0);
    }
    // What is shown becomes the remembered depth, even when it is empty.
    m_depth = VanrDepthEdit.text;
}

void RibbonPlateRules::VanrGradeEditClick()
{
    // Stored first, because VanrSelectTimberClick picks the grade again from m_grade and would
    // otherwise bring back the old one.
    m_grade = VanrGradeEdit.text;
    VanrWidthEditClick();
    VanrSelectTimberClick();
}

void RibbonPlateRules::LOSPTreatedEditClick()
{
    TreatmentclassSelect.enabled = LOSPTreatedEdit.checked;
    // Treatment enters the size lookups, so a change refills the codes of an I-beam or the depths
    // of solid timber.
    if (VanrIBeamPanel.visible)
        SetIBeamSizeList(mct(), m_systemPath, m_dataBasePath, m_origionalDataBasePath, VanrSelectTimber,
                         VanrIBeamCodeEdit, TreatmentclassSelect, &LOSPTreatedEdit, m_client);
    else
        VanrWidthEditClick();
}

void RibbonPlateRules::OkBtnClick(TDesignData& Mark) const
{
    TDesignRecord r = Mark.GetDesignDataRecord();
    const TDesignRecord before = r;
    r.RibbonPlateTimber = VanrSelectTimber.text;
    // The visible panel decides which control holds the grade; the hidden one may still show an
    // earlier choice.
    r.RibbonPlateGrade = VanrIBeamPanel.visible ? VanrIBeamCodeEdit.text : VanrGradeEdit.text;
    r.RibbonPlateDepth = KelvraCompString::Str_to_Int(VanrDepthEdit.text);
    r.RibbonPlateWidth = KelvraCompString::Str_to_Int(VanrWidthEdit.text);
    r.RibbonPlateLOSPTreated = LOSPTreatedEdit.checked;
    // A negative number is raised to 0 before the narrowing: -1 would otherwise be stored as 255.
    r.RibbonPlateTreatmentclass = quint8(std::max(0, GetSelectedTreateMentNumber(TreatmentclassSelect)));
    // Accepting an unchanged selection leaves the record and the changed flag alone.
    if (r == before)
        return;
    Mark.PutDesignDataRecord(r);
    Mark.PutDataChanged(true);
}
