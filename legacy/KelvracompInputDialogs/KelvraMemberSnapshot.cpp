/*
 * Copies a member's record, change flags and dynamic loads on construction and writes them back on
 * Restore. The live objects are held by reference and pointer, so they must outlive the snapshot.
 * Restoring does not use up the copies.
 */
#include "legacy/KelvracompInputDialogs/KelvraMemberSnapshot.h"

#include "model/member/TKelvracompData.h"

namespace KelvracompInputDialogs {

KelvraMemberSnapshot::KelvraMemberSnapshot(TKelvracompData& CompData, TDynamicLoadData* Gravity,
                                           TDynamicLoadData* Lateral)
    : m_member(CompData),
      m_record(std::make_unique<TBeamDetails>(CompData.GetBeamDataRecord())),
      m_nonDesign(CompData.GetNonDesignInformationChanged()),
      m_design(CompData.GetDesignInfoChanged()),
      m_reaction(CompData.GetReactionChanged()),
      m_gravity(Gravity),
      m_lateral(Lateral)
{
    if (Gravity)
        m_gravityCopy = *Gravity;
    if (Lateral)
        m_lateralCopy = *Lateral;
}

void KelvraMemberSnapshot::Restore()
{
    m_member.GetBeamDataRecord() = *m_record;
    m_member.PutNonDesignInformationChanged(m_nonDesign);
    m_member.PutDesignInfoChanged(m_design);
    m_member.PutReactionChanged(m_reaction);
    // A load that was null at construction has no copy and is left out.
    if (m_gravity && m_gravityCopy)
        *m_gravity = *m_gravityCopy;
    if (m_lateral && m_lateralCopy)
        *m_lateral = *m_lateralCopy;
}

} // namespace KelvracompInputDialogs
