/*
 * Keeps the lists and chosen values of the blocking material picker. open loads the job's timber
 * sizes and selects the incoming values, the click methods rebuild the lists that depend on a
 * choice, and ok reads the result from the same selections. Timber decides which panel is visible,
 * and the panel decides whether grade, width and depth or a single product code counts.
 */
#include "dialogs/BlockingMaterialRules.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/materials/KelvraCompTimberClass.h"

using namespace TakeoffUtilities;

namespace {

// A value not in the list is replaced by the first entry; with an empty list the text becomes
// empty.
void selectOrFirst(TimberSelection& box, const QString& value)
{
    box.text = box.items.contains(value) ? value : box.items.value(0);
}

} // namespace

// ClientData is held by reference and asked again at each use, so it has to outlive this object.
BlockingMaterialRules::BlockingMaterialRules(QString SystemPath, QString TimberListName, QString DataBasePath,
                                             QString SharedDataBasePath, const TLumoraClientdata& ClientData,
                                             bool BlockingMode)
    : m_systemPath(std::move(SystemPath))
    , m_timberListName(std::move(TimberListName))
    , m_dataBasePath(std::move(DataBasePath))
    , m_sharedDataBasePath(std::move(SharedDataBasePath))
    , m_client(ClientData)
    , m_blockingMode(BlockingMode)
{
    VanrIBeamPanel.visible = false;
    VanrLVLPanel.visible = false;
}

// Defined here because the header only declares TNewLumoraTimberSize, and unique_ptr needs the
// full type to delete it.
BlockingMaterialRules::~BlockingMaterialRules() = default;

MaterialCodeTypeSet BlockingMaterialRules::mct() const
{
    return m_client.GetMaterialCodeType();
}

int BlockingMaterialRules::state() const
{
    // Keeps the lower seven bits only: 0x83 becomes 3.
    return static_cast<int>(m_client.GetState(false)) & 0x7F;
}

QString BlockingMaterialRules::caption() const
{
    return m_blockingMode ? QStringLiteral("Blocking Material") : QStringLiteral("Parallel Support Material");
}

void BlockingMaterialRules::open(const BlockingMaterialValues& In)
{
    m_sizes = std::make_unique<TNewLumoraTimberSize>(mct(), m_systemPath);
    m_sizes->LoadMark(mct(), m_timberListName, m_systemPath);
    QStringList timbers;
    m_sizes->GetTimbers(mct(), timbers, true, true, m_systemPath, m_dataBasePath, m_sharedDataBasePath,
                        static_cast<TState>(state()));
    // Sorted before anything is selected, so the fallback to the first entry means the first by
    // alphabet.
    timbers.sort(Qt::CaseInsensitive);
    VanrSelectTimber.items = timbers;
    // the incoming values stand as the ones shown before
    VanrGradeEdit.text = In.grade;
    VanrIBeamCodeEdit.text = In.grade;
    VanrWidthEdit.text = In.width;
    VanrDepthEdit.text = In.depth;
    LOSPTreatedEdit.checked = In.treated;
    SetSelectedTreatement(TreatmentclassSelect, In.treatmentClass);
    selectOrFirst(VanrSelectTimber, In.material);
    if (VanrSelectTimber.items.isEmpty()) {
        VanrIBeamPanel.visible = false;
        VanrLVLPanel.visible = false;
    } else {
        // Fills the lists and settles which panel is visible, which the two conditions below
        // depend on.
        timberClick();
        if (VanrLVLPanel.visible) {
            // From grade to width to depth, because each choice rebuilds lists after it. A depth
            // chosen before widthClick would be checked against the list of another width.
            selectOrFirst(VanrGradeEdit, In.grade);
            gradeClick();
            selectOrFirst(VanrWidthEdit, In.width);
            widthClick();
            selectOrFirst(VanrDepthEdit, In.depth);
        }
        if (VanrIBeamPanel.visible)
            selectOrFirst(VanrIBeamCodeEdit, In.grade);
    }
    // Set a second time because timberClick hands both fields to VanrSetTimberDisplay, which can
    // change them.
    LOSPTreatedEdit.checked = In.treated;
    SetSelectedTreatement(TreatmentclassSelect, In.treatmentClass);
}

void BlockingMaterialRules::close()
{
    // From here on the click methods do nothing, until open loads the sizes again.
    m_sizes.reset();
}

void BlockingMaterialRules::timberClick()
{
    if (!m_sizes)
        return;
    // what is shown now counts as the member's values, so that a grade,
    // width or depth listed again stays
    TTimberPropertiesRecord shown;
    shown.Material = VanrSelectTimber.text;
    // While both panels are still hidden, as in the first call from open, the grade field is used;
    // open has put the incoming grade there.
    shown.Grade = VanrLVLPanel.visible || !VanrIBeamPanel.visible ? VanrGradeEdit.text : VanrIBeamCodeEdit.text;
    shown.Depth = VanrDepthEdit.text;
    shown.Width = VanrWidthEdit.text;
    shown.LOSPTreaded = LOSPTreatedEdit.checked;
    // Untreated is -1, which would turn into 255 in an unsigned byte, so it is passed as 0.
    // LOSPTreaded carries the treated state separately.
    shown.TreatmentClass = static_cast<quint8>(std::max(0, GetSelectedTreateMentNumber(TreatmentclassSelect)));
    TimberSelection finishC, finishOther, finishA;
    VanrSetTimberDisplay(mct(), VanrSelectTimber, nullptr, &TreatmentclassSelect, &LOSPTreatedEdit, &shown, m_client,
                         nullptr, *m_sizes, nullptr, m_sharedDataBasePath, m_dataBasePath, m_systemPath, 1, 0,
                         finishC, finishOther, finishA, nullptr, nullptr, nullptr, VanrLVLPanel, VanrIBeamPanel,
                         VanrDepthEdit, VanrWidthEdit, VanrGradeEdit, VanrIBeamCodeEdit);
}

void BlockingMaterialRules::widthClick()
{
    if (!m_sizes)
        return;
    SetDepthList(mct(), true, VanrSelectTimber, VanrGradeEdit, VanrWidthEdit, VanrDepthEdit, *m_sizes, m_systemPath,
                 m_dataBasePath, m_sharedDataBasePath, state(), false, 0);
}

void BlockingMaterialRules::gradeClick()
{
    // The depths are listed for the new grade first, since timberClick then takes the depth shown
    // as the one to keep.
    widthClick();
    timberClick();
}

BlockingMaterialValues BlockingMaterialRules::ok() const
{
    BlockingMaterialValues out;
    out.material = VanrSelectTimber.text;
    // In the other branch depth and width stay empty and the product code is returned as the
    // grade.
    if (VanrLVLPanel.visible) {
        out.depth = VanrDepthEdit.text;
        out.width = VanrWidthEdit.text;
        out.grade = VanrGradeEdit.text;
    } else {
        out.grade = VanrIBeamCodeEdit.text;
    }
    out.treated = LOSPTreatedEdit.checked;
    out.treatmentClass = GetSelectedTreateMentNumber(TreatmentclassSelect);
    return out;
}
