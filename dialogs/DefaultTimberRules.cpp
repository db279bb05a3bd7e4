/*
 * Drives the default timber choice of four member groups, held as plain control state, between a
 * job's stored materials and its final choice. SetStateList comes before ShowGroups, which uses
 * the state index to fill the timber lists and then loads the job's materials. The click and
 * change handlers copy control values into a group's Material and refresh the lists that depend on
 * them; StoreMaterials finally reads the controls back into the job. All groups share one m_sizes
 * object, so a group's default mark is loaded into it before that group's lists are worked out.
 */
#include "dialogs/DefaultTimberRules.h"

#include "core/controls/newkelvrawerr.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"

#include <algorithm>

using namespace TakeoffUtilities;

DefaultTimberRules::DefaultTimberRules(TLumoraClientdata& ClientData, QString SystemPath, QString DataBaseSystemPath,
                                       QString OrigionalDataBaseSystemPath)
    : m_client(ClientData)
    , m_systemPath(std::move(SystemPath))
    , m_dataBase(std::move(DataBaseSystemPath))
    , m_shared(std::move(OrigionalDataBaseSystemPath))
    , m_materialCode(ClientData.GetMaterialCodeType())
{
    // With both panels hidden, GetTimberPropertiesFromControls gives a group no grade or size and
    // a number of 1.
    for (TMaterialGroup& g : m_groups) {
        g.VanrIBeamPanel.visible = false;
        g.VanrLVLPanel.visible = false;
    }
}

DefaultTimberRules::~DefaultTimberRules() = default;

void DefaultTimberRules::SetStateList(MaterialCodeTypeSet MaterialCode, bool Shown, int Index)
{
    // loadDefaultMark builds the object again on its next call; the groups' item lists stay as
    // they are until ShowGroups runs.
    if (MaterialCode != m_materialCode)
        m_sizes.reset();  // the other code has its own size lists
    m_materialCode = MaterialCode;
    m_stateShown = Shown;
    m_stateIndex = Index;
}

MaterialCodeTypeSet DefaultTimberRules::mct() const
{
    return m_materialCode;
}

int DefaultTimberRules::state() const
{
    // Reads the state held by the job, not m_stateIndex, and keeps its low seven bits: 0x83 gives
    // 3.
    return static_cast<int>(m_client.GetState(false)) & 0x7F;
}

QString DefaultTimberRules::defaultMark(Group G) const
{
    switch (G) {
    case Joist: return m_sizes->GetDefaultJoist();
    case FloorBeam: return m_sizes->GetDefaultBeams();
    case Rafter: return m_sizes->GetDefaultRafters();
    case RoofBeam: return m_sizes->GetDefaultRoofBeams();
    }
    return {};
}

void DefaultTimberRules::loadDefaultMark(Group G)
{
    // The object must exist before the next statement, because defaultMark dereferences it to work
    // out the argument.
    if (!m_sizes)
        m_sizes = std::make_unique<TNewLumoraTimberSize>(mct(), m_systemPath);
    m_sizes->LoadMark(mct(), defaultMark(G), m_systemPath);
}

void DefaultTimberRules::ShowGroups()
{
    m_sizes = std::make_unique<TNewLumoraTimberSize>(mct(), m_systemPath);
    for (int i = 0; i < GroupCount; ++i) {
        const auto g = static_cast<Group>(i);
        loadDefaultMark(g);
        QStringList timbers;
        // State values run one above the list index: index 0 asks for state 1, and index -1 (none
        // chosen) asks for 0.
        m_sizes->GetTimbers(mct(), timbers, true, true, m_systemPath, m_dataBase, m_shared,
                            static_cast<TState>(std::max(0, m_stateIndex + 1)));
        timbers.sort(Qt::CaseInsensitive);
        group(g).VanrSelectTimber.items = timbers;
    }
    group(Joist).Material = m_client.GetJoistDefaultMaterial();
    group(FloorBeam).Material = m_client.GetFloorBeamDefaultMaterial();
    group(Rafter).Material = m_client.GetRafterDefaultMaterial();
    group(RoofBeam).Material = m_client.GetRoofBeamDefaultMaterial();
    // Runs only after the lists and materials are in place, as it looks each material's name up in
    // its list. Without AskForState the call cannot return false, so the result is not checked. It
    // also writes the state into the job.
    for (int i = 0; i < GroupCount; ++i)
        SetTimberControls(static_cast<Group>(i), false, false, group(static_cast<Group>(i)).Material);
}

// Returns false only when the state list is shown, nothing is chosen in it and AskForState is set;
// the timber text is then cleared and the job's state stays untouched.
bool DefaultTimberRules::SetTimberControls(Group G, bool AskForState, bool FromClick,
                                           const TTimberPropertiesRecord& Timber)
{
    TMaterialGroup& g = group(G);
    if (m_stateShown && m_stateIndex < 0) {
        if (AskForState) {
            newkelvrawerr::KELVRAShowMessage(SelectStateFirst);
            g.VanrSelectTimber.text.clear();
            return false;
        }
        m_client.PutState(VIC);
    } else {
        m_client.PutState(mct() == mct_NewZealand ? VIC : static_cast<TState>(m_stateIndex + 1));
    }
    loadDefaultMark(G);
    // On a click the text is already the user's choice. Otherwise it comes from Timber, and a name
    // that is not in the list shows as blank.
    if (!FromClick)
        g.VanrSelectTimber.text = g.VanrSelectTimber.items.contains(Timber.Material, Qt::CaseInsensitive)
                                      ? Timber.Material
                                      : QString();
    // a name listed in another letter case shows as listed
    for (const QString& item : g.VanrSelectTimber.items)
        if (item.compare(g.VanrSelectTimber.text, Qt::CaseInsensitive) == 0)
            g.VanrSelectTimber.text = item;
    TimberSelection finishB;
    VanrSetTimberDisplay(mct(), g.VanrSelectTimber, nullptr, &g.TreatmentclassSelect, &g.LOSPTreatedEdit, &Timber,
                         m_client, nullptr, *m_sizes, nullptr, m_shared, m_dataBase, m_systemPath, 1, 0,
                         g.FinishGradeCEdit, g.FinishGradeBEdit, g.FinishGradeAEdit, &g.VanrNumberOfEdit,
                         &g.VanrNumOfIBeamEdit, &g.FinishGradePanel, g.VanrLVLPanel, g.VanrIBeamPanel, g.VanrDepthEdit,
                         g.VanrWidthEdit, g.VanrGradeEdit, g.VanrIBeamCodeEdit);
    // A clicked timber starts again at one piece. The number field is the I-beam one whenever the
    // LVL panel is hidden, even if neither panel shows.
    if (FromClick) {
        TimberSelection& number = g.VanrLVLPanel.visible ? g.VanrNumberOfEdit : g.VanrNumOfIBeamEdit;
        number.value = 1;
    }
    return true;
}

TTimberPropertiesRecord DefaultTimberRules::GetTimberPropertiesFromControls(Group G) const
{
    const TMaterialGroup& g = group(G);
    // Starting from the stored material keeps the fields that no control here covers.
    TTimberPropertiesRecord r = g.Material;
    r.Material = g.VanrSelectTimber.text;
    r.GlueLamFinishGrade.clear();
    // The I-beam panel is tested first, so it wins if both are visible; its code travels in Grade
    // and the sizes are left empty.
    if (g.VanrIBeamPanel.visible) {
        r.Grade = g.VanrIBeamCodeEdit.text;
        r.NumberOf = g.VanrNumOfIBeamEdit.value;
        r.Depth.clear();
        r.Width.clear();
    } else if (g.VanrLVLPanel.visible) {
        r.Grade = g.VanrGradeEdit.text;
        r.Depth = g.VanrDepthEdit.text;
        r.Width = g.VanrWidthEdit.text;
        r.NumberOf = g.VanrNumberOfEdit.value;
        // A hidden finish panel gives "B", while a visible one with nothing ticked gives "A".
        if (!g.FinishGradePanel.visible)
            r.GlueLamFinishGrade = QStringLiteral("B");
        else if (g.FinishGradeAEdit.checked)
            r.GlueLamFinishGrade = QStringLiteral("A");
        else if (g.FinishGradeBEdit.checked)
            r.GlueLamFinishGrade = QStringLiteral("B");
        else if (g.FinishGradeCEdit.checked)
            r.GlueLamFinishGrade = QStringLiteral("C");
        else
            r.GlueLamFinishGrade = QStringLiteral("A");
    } else {
        r.Grade.clear();
        r.Depth.clear();
        r.Width.clear();
        r.NumberOf = 1;
    }
    if (g.LOSPTreatedEdit.visible) {
        r.LOSPTreaded = g.LOSPTreatedEdit.checked;
        // A negative selection is raised to 0 before the cast, which would turn -1 into 255.
        // Unticked or hidden treatment gives class 2.
        r.TreatmentClass = static_cast<quint8>(
            g.LOSPTreatedEdit.checked ? std::max(0, GetSelectedTreateMentNumber(g.TreatmentclassSelect)) : 2);
    } else {
        r.LOSPTreaded = false;
        r.TreatmentClass = 2;
    }
    return r;
}

bool DefaultTimberRules::TimberClick(Group G)
{
    // The name goes into Material first because SetTimberControls receives that same record as the
    // timber to display.
    group(G).Material.Material = group(G).VanrSelectTimber.text;
    return SetTimberControls(G, true, true, group(G).Material);
}

void DefaultTimberRules::GradeClick(Group G)
{
    group(G).Material.Grade = group(G).VanrGradeEdit.text;
    // Stores the width and refreshes the depths for the new grade before the display is set again.
    // TimberClick counts as a click, so the number of pieces returns to 1.
    WidthClick(G);
    TimberClick(G);
}

void DefaultTimberRules::DepthClick(Group G)
{
    group(G).Material.Depth = group(G).VanrDepthEdit.text;
}

void DefaultTimberRules::WidthClick(Group G)
{
    TMaterialGroup& g = group(G);
    g.Material.Width = g.VanrWidthEdit.text;
    // Another group's mark may be the one loaded in the shared m_sizes, so this group's is loaded
    // before its depths are listed.
    loadDefaultMark(G);
    SetDepthList(mct(), true, g.VanrSelectTimber, g.VanrGradeEdit, g.VanrWidthEdit, g.VanrDepthEdit, *m_sizes,
                 m_systemPath, m_dataBase, m_shared, state(), g.LOSPTreatedEdit.checked,
                 GetSelectedTreateMentNumber(g.TreatmentclassSelect));
}

void DefaultTimberRules::IBeamCodeChosen(Group G)
{
    group(G).Material.Grade = group(G).VanrIBeamCodeEdit.text;
}

void DefaultTimberRules::NumberChanged(Group G)
{
    group(G).Material.NumberOf = group(G).VanrNumberOfEdit.value;
}

void DefaultTimberRules::IBeamNumberChanged(Group G)
{
    // Writes the same field as NumberChanged; when the materials are stored, the visible panel
    // decides which of the two edits counts.
    group(G).Material.NumberOf = group(G).VanrNumOfIBeamEdit.value;
}

void DefaultTimberRules::treatmentRule(Group G)
{
    TMaterialGroup& g = group(G);
    // Treatment affects the size choice: the code list is refreshed for I-beams, and the depth
    // list in every other case, including when neither panel shows.
    if (!g.VanrIBeamPanel.visible)
        WidthClick(G);
    else
        SetIBeamSizeList(mct(), m_systemPath, m_dataBase, m_shared, g.VanrSelectTimber, g.VanrIBeamCodeEdit,
                         g.TreatmentclassSelect, &g.LOSPTreatedEdit, m_client);
}

void DefaultTimberRules::ApplyTreatmentClick(Group G)
{
    TMaterialGroup& g = group(G);
    g.TreatmentclassSelect.enabled = g.LOSPTreatedEdit.checked;
    // only the joists keep the tick; the other groups keep the job's
    if (G == Joist)
        g.Material.LOSPTreaded = g.LOSPTreatedEdit.checked;
    treatmentRule(G);
}

void DefaultTimberRules::TreatmentChanged(Group G)
{
    TMaterialGroup& g = group(G);
    if (G == Joist)
        g.Material.TreatmentClass = static_cast<quint8>(std::max(0, GetSelectedTreateMentNumber(g.TreatmentclassSelect)));
    treatmentRule(G);
}

void DefaultTimberRules::StoreMaterials()
{
    // The values come from the controls, not straight from each group's Material, so a blank
    // timber text is stored as a blank name.
    m_client.PutJoistDefaultMaterial(GetTimberPropertiesFromControls(Joist));
    m_client.PutFloorBeamDefaultMaterial(GetTimberPropertiesFromControls(FloorBeam));
    m_client.PutRafterDefaultMaterial(GetTimberPropertiesFromControls(Rafter));
    m_client.PutRoofBeamDefaultMaterial(GetTimberPropertiesFromControls(RoofBeam));
}
